#include "display/TextureLoader.h"

#include "AppScene.h"
#include "display/CachedShader.h"
#include "display/ColorCorrection.h"
#include "display/gui/MenuManager.h"
#include "display/gui/loading/LoadingMenu.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "upgrade/SaveManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

using namespace engine;

namespace {

constexpr CachedShader COLOR_SHADER{TextureLoader::DISPLACEMENT_SHADER_NAME, "displacement.fsh"};

constexpr int UNCOLORED_ATLAS_COUNT = 10;
/// An atlas is recoloured this many rows at a time, each band copied back over its source. A second texture as large
/// as the atlas would double the memory that the largest one needs while it is done.
constexpr int BAND_ROWS = 128;
/// Loading an atlas is one stage and recolouring it the other, so atlases that are not recoloured fill half the bar.
constexpr int STAGES_PER_ATLAS = 2;
/// A season stays for this many reloads, and after that with this chance.
constexpr int RELOADS_IN_ONE_SEASON = 2;
constexpr float CHANCE_TO_STAY = 0.3f;

/// An atlas that exists once for every season, and the part of a preset that colours it.
struct SeasonalAtlas {
    const char* baseName;
    ColorLayerPreset ColorLevelPreset::*colors;

    std::string fileName(int season, const char* extension) const
    {
        return baseName + std::to_string(season + 1) + extension;
    }
};

constexpr std::array SEASONAL_ATLASES = {
    SeasonalAtlas{"Sprites_Menu", &ColorLevelPreset::main},
    SeasonalAtlas{"Sprites_GradientMenu", &ColorLevelPreset::mainGradient},
    SeasonalAtlas{"Sprites_Game", &ColorLevelPreset::game},
    SeasonalAtlas{"Sprites_GradientGame", &ColorLevelPreset::gameGradient},
};

/// Places in SEASONAL_ATLASES.
using LoadingOrder = std::array<std::size_t, SEASONAL_ATLASES.size()>;

/// Calls `action` with the property list and the picture of each atlas of each season.
template <typename Action>
void forAllSeasonalFiles(Action action)
{
    for (const SeasonalAtlas& atlas : SEASONAL_ATLASES) {
        for (int season = 0; season < SEASON_COUNT; ++season)
            action(atlas.fileName(season, ".plist"), atlas.fileName(season, ".png"));
    }
}

void unloadSeasonalAtlases()
{
    forAllSeasonalFiles([](const std::string& plistFile, const std::string& textureFile) {
        spriteFrames().removeAtlas(plistFile);
        textures().remove(plistFile);
        textures().remove(textureFile);
    });
}

void loadUncoloredAtlases()
{
    std::vector<std::string> plistFiles;
    std::vector<std::string> textureFiles;
    for (int n = 0; n < UNCOLORED_ATLAS_COUNT; ++n) {
        const std::string plistFile = "Sprites_NoColor" + std::to_string(n) + ".plist";
        if (files().exists(plistFile)) {
            plistFiles.push_back(plistFile);
            textureFiles.push_back(SpriteFrameCache::textureFileOf(plistFile));
        }
    }

    textures().loadAll(textureFiles);
    for (const std::string& plistFile : plistFiles)
        spriteFrames().addAtlas(plistFile);
}

/// A season and the index of one of its presets.
struct Skin {
    Season season;
    int preset;

    bool operator==(const Skin&) const = default;
};

Season drawSeason()
{
    return static_cast<Season>(GameUtils::drawModulo(SEASON_COUNT));
}

Skin chooseFirstSkin()
{
    return {SaveManager::instance->getInt("launches", 0) == 0 ? Season::Usual : drawSeason(), 0};
}

Skin chooseNextSkin(Skin current)
{
    const int location = COLOR_SHADER.find()->getUniformLocation("shadowsShift");
    const bool canRecolor = location >= 0;
    engine::log("UNIFORM %d %d", location, canRecolor);

    if (!canRecolor || TextureLoader::sameZoneCount < RELOADS_IN_ONE_SEASON || GameUtils::random() <= CHANCE_TO_STAY) {
        ++TextureLoader::sameZoneCount;
        return current;
    }

    TextureLoader::sameZoneCount = 0;
    Season season = drawSeason();
    while (season == current.season)
        season = drawSeason();
    return {season, GameUtils::drawModulo(std::ssize(GameConfig::getInstance()->colorPresets(season)))};
}

/// The order in which the atlases are taken. It is drawn at every load, also at one that keeps the atlases it has, so
/// that the draws after it come out alike.
LoadingOrder drawLoadingOrder()
{
    LoadingOrder order{};
    std::iota(order.begin(), order.end(), std::size_t{0});
    GameUtils::shuffle(order);
    return order;
}

/// None before the screens have been built.
LoadingMenu* loadingMenu()
{
    return MenuManager::instance ? MenuManager::instance->loadingMenu : nullptr;
}

} // namespace

void TextureLoader::resetHistory()
{
    currentPreset = -1;
    lastPreset.reset();
    loadingTime = 0;
    sameZoneCount = 0;
}

void TextureLoader::initShader()
{
    if (COLOR_SHADER.find())
        return;
    engine::log("uniform create shader");
    COLOR_SHADER.create(reloadShader);
    engine::log("uniform create shader end");
}

void TextureLoader::reloadShader()
{
    engine::log("uniform reload shader");
    COLOR_SHADER.reload();
    engine::log("uniform reload shader end");
}

int TextureLoader::getActiveTextureCount()
{
    int count = 0;
    forAllSeasonalFiles([&](const std::string& plistFile, const std::string& textureFile) {
        if (textures().find(plistFile) || textures().find(textureFile))
            ++count;
    });
    return count;
}

TextureLoader::TextureLoader() : m_colorSprite(Sprite::create())
{
    engine::log("texture loader created");
    initShader();
    m_colorSprite->setAnchorPoint({0, 0});
    m_colorSprite->setProgram(COLOR_SHADER.find());

    const bool firstLoad = currentPreset < 0;
    const Skin previous{AppScene::instance->getSeason(), currentPreset};
    const Skin skin = firstLoad ? chooseFirstSkin() : chooseNextSkin(previous);
    AppScene::instance->setSeason(skin.season);
    currentPreset = skin.preset;
    engine::log("CHANGE SKIN %d %d", seasonIndex(skin.season), skin.preset);

    if (firstLoad)
        loadUncoloredAtlases();
    const LoadingOrder order = drawLoadingOrder();

    // A configuration that arrived since the preset was chosen may have fewer of them; the old colours then stay.
    const std::vector<ColorLevelPreset>& presets = GameConfig::getInstance()->colorPresets(skin.season);
    if (const int id = GameConfig::getPresetId(skin.preset); id < std::ssize(presets))
        lastPreset = presets[id];

    if (skin == previous)
        m_complete = true;
    else
        listAtlases(skin.season, lastPreset.value(), order);
    if (!firstLoad && loadingMenu())
        MenuManager::instance->show(loadingMenu());
    ++loadingTime;
    engine::log("texture loader creation ended");
}

TextureLoader::~TextureLoader() = default;

void TextureLoader::listAtlases(Season season, const ColorLevelPreset& preset, std::span<const std::size_t> order)
{
    std::vector<std::string> textureFiles;
    for (const std::size_t place : order) {
        const SeasonalAtlas& seasonal = SEASONAL_ATLASES.at(place);
        Atlas& atlas = m_atlases.emplace_back(Atlas{.colors = preset.*seasonal.colors});
        atlas.colors.enabled = atlas.colors.enabled && preset.colored;

        const std::string plistFile = seasonal.fileName(seasonIndex(season), ".plist");
        if (files().exists(plistFile)) {
            atlas.plistFile = plistFile;
            atlas.textureFile = SpriteFrameCache::textureFileOf(plistFile);
            textureFiles.push_back(atlas.textureFile);
        }
    }
    // The atlases are taken one by one, but their files can be unpacked meanwhile, and while the first frames wait.
    textures().prefetch(textureFiles);
}

void TextureLoader::update(float /*dt*/)
{
    if (m_complete)
        return;
    if (m_waitFrames > 0) {
        --m_waitFrames;
        return;
    }

    if (m_index < 0) {
        // What the hidden screens show of the old atlases goes first, so that two seasons are never held at once.
        if (MenuManager::instance)
            MenuManager::instance->releaseColors();
        unloadSeasonalAtlases();
        loadNextTexture();
    }
    if (m_state == State::TextureLoaded)
        processTexture();
    else if (m_state == State::RenderDone)
        takeResults();
}

void TextureLoader::loadNextTexture()
{
    if (++m_index == std::ssize(m_atlases)) {
        onComplete();
        return;
    }
    const std::string& textureFile = m_atlases[m_index].textureFile;
    m_source = textureFile.empty() ? nullptr : textures().load(textureFile);
    m_state = State::TextureLoaded;
    countStage();
}

void TextureLoader::processTexture()
{
    if (!m_source || !m_atlases[m_index].colors.enabled) {
        addSpriteFrames(m_source.get());
        loadNextTexture();
        return;
    }
    m_colorSprite->setTexture(m_source.get());
    const PixelSize pixels = m_source->getPixelSize();
    const int rows = std::min(pixels.height, BAND_ROWS);
    const Size size = m_colorSprite->getContentSize();
    m_target = RenderTexture::create(
        {size.width, size.height * static_cast<float>(rows) / static_cast<float>(pixels.height)}, {pixels.width, rows});
    m_state = State::ReadyToRender;
}

void TextureLoader::visit(Renderer& renderer, const DrawState& /*parent*/)
{
    if (m_state != State::ReadyToRender)
        return;

    m_state = State::RenderQueued;
    renderer.addCustomCommand([colors = m_atlases[m_index].colors] { setColorUniforms(*COLOR_SHADER.find(), colors); });

    // Each band's top row shows the atlas's row `top`. No band reads a row that an earlier one has written over.
    const PixelSize pixels = m_source->getPixelSize();
    const int bandRows = m_target->getTexture()->getPixelSize().height;
    const float unitsPerRow = m_colorSprite->getContentSize().height / static_cast<float>(pixels.height);
    for (int top = 0; top < pixels.height; top += bandRows) {
        m_colorSprite->setPositionY(static_cast<float>(bandRows - (pixels.height - top)) * unitsPerRow);
        m_target->capture({m_colorSprite.get()});
        m_target->copyTo(*m_source, {0, top, pixels.width, std::min(bandRows, pixels.height - top)});
    }
    renderer.addCustomCommand(lifetime().guard([this] { m_state = State::RenderDone; }));
}

void TextureLoader::takeResults()
{
    const Atlas& atlas = m_atlases[m_index];
    m_target.reset();
    m_colorSprite->setTexture(nullptr);

    // The source now holds the recoloured pixels, and is known by the property list's name alone.
    const Ref<Texture> recolored = std::exchange(m_source, nullptr);
    textures().remove(atlas.textureFile);
    textures().add(atlas.plistFile, recolored.get());
    check(recolored->getReferenceCount() == 2); // The cache's and ours.
    addSpriteFrames(recolored.get());
    countStage();
    loadNextTexture();
}

void TextureLoader::addSpriteFrames(Texture* texture)
{
    if (texture)
        spriteFrames().addAtlas(m_atlases[m_index].plistFile, texture);
    m_source.reset();
}

void TextureLoader::countStage()
{
    ++m_stagesDone;
    if (LoadingMenu* menu = loadingMenu(); menu && menu->getIsActive())
        menu->setProgress(static_cast<float>(m_stagesDone) / static_cast<float>(m_atlases.size() * STAGES_PER_ATLAS));
}

void TextureLoader::onComplete()
{
    m_state = State::Idle;
    m_complete = true;
}
