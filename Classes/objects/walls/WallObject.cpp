/*
 * Scrolls the shaft past the character. Each update stretches the light, moves and refills the two
 * walls, runs the streaks, and then tells the decoration generators how far the backdrop has
 * moved. The level's endFade, read through motion(), scales the scrolling, so walls, streaks and
 * backdrop slow down together. Tiles and streaks sit in vectors that scroll() moves and prunes. A
 * wall is refilled from its last element, so its vector must stay ordered from top to bottom.
 */
#include "objects/walls/WallObject.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/fx/Steady.h"
#include "display/gui/Widgets.h"
#include "objects/EndAnimation.h"
#include "objects/character/SheepObject.h"
#include "objects/collectables/CollectableObject.h"
#include "objects/walls/DecorationGenerators.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

#include <algorithm>

using namespace engine;
using GameUtils::screenHeight;
using GameUtils::screenWidth;

namespace {

// Indexed by seasonIndex(), so the words must stay in the order of its results.
constexpr std::array<const char*, SEASON_COUNT> SEASON_WORDS{"egypt", "winter", "forest", "usual"};
constexpr int SMOOTH_TILE = 0;
constexpr int ROUGH_TILES = 8;
constexpr int PROP_PICTURES = 5;

constexpr float TILE_SCALE = 2;
/// How far outside the screen a wall's tiles start: at the end of a run, and in play.
constexpr MinMaxData WALL_OUTSET{130, 45};
constexpr float GONE_ABOVE_SCREEN = 100;
/// Nothing new is made once the shaft has slowed to this.
constexpr float STANDSTILL = 0.1f;

constexpr MinMaxData STREAK_INTERVAL{0.016f, 0.03f};
constexpr MinMaxData STREAK_SPEED{0.8f, 1.4f};
constexpr MinMaxData STREAK_LENGTH{2.5f * 0.7f, 2.5f * 1.1f};

/// The light reaches further down the lower the character is.
constexpr MinMaxData LIGHT_REACH{1.42f, 1};

using TileNames = std::array<std::array<std::string, 1 + ROUGH_TILES>, SEASON_COUNT>;

// The zeros are a fixed prefix, not padding: 9 gives "0009", but 10 would give "00010".
std::string numbered(const std::string& stem, int number)
{
    return stem + "000" + std::to_string(number) + ".png";
}

/// By season: the smooth tile, then the rough ones.
const TileNames& wallNames()
{
    // Built once, on the first call, and deliberately left allocated, so no destructor runs for it
    // at exit.
    static const TileNames& names = *new TileNames([] {
        TileNames table;
        for (int season = 0; season < SEASON_COUNT; ++season) {
            // File numbers start at 1, so index 0, the smooth tile, is "wall_parts_egypt0001.png"
            // in the first season and the rough ones end at 0009.
            for (int tile = 0; tile <= ROUGH_TILES; ++tile)
                table[season][tile] = numbered(std::string("wall_parts_") + SEASON_WORDS[season], tile + 1);
        }
        return table;
    }());
    return names;
}

int currentSeason()
{
    return seasonIndex(AppScene::instance->getSeason());
}

float motion()
{
    return LevelScene::instance->endFade;
}

Sprite* addPicture(const std::string& frameName, int z)
{
    return LevelScene::instance->addChild(widgets::sprite(frameName, {.anchor = Vec2{}, .z = z}));
}

Sprite* addSteadyPicture(const std::string& frameName, Vec2 position, int z)
{
    return LevelScene::instance->addChild(
        widgets::place(make<Steady<Sprite>>(frameName), {.anchor = Vec2{}, .position = position, .z = z}));
}

} // namespace

void WallObject::initSprites()
{
    // Called only for its side effect of filling the static table.
    wallNames();
}

WallObject::WallObject()
{
    instance = this;
    setObjectType(GameObjectType::Wall);
    createBackdrop();
    setNextFastEffectTime();
    createDecorations();
    // With a step of 0 nothing moves, but the walls are filled and the light is sized before the
    // first frame. It reads the sheep's position, so the sheep must exist by now.
    WallObject::update(0);
}

WallObject::~WallObject()
{
    // The pictures were added to the level, not to this object, so they have to be destroyed one
    // by one here.
    for (Parts* parts : {&m_leftTiles, &m_rightTiles, &m_streaks}) {
        for (WallPart& part : *parts)
            GameUtils::destroySprite(part.sprite);
    }
    for (Ref<Node>* picture : {&m_back, &m_light, &m_shade})
        GameUtils::destroySprite(*picture);
    // A newer shaft may already have registered itself, and its pointer must survive the end of
    // this one.
    if (instance == this)
        instance = nullptr;
}

// The light and the shade both hang from the top edge.
void WallObject::createBackdrop()
{
    const Vec2 top{-15, screenHeight + 45};
    m_shade = addSteadyPicture("back gradient.png", top, ZOrder::BACK_BLACK_GRADIENT_POS);
    m_shade->setScaleX(4.1f);
    m_light = addSteadyPicture("back gradient animTween-Tween " + std::to_string(70 + currentSeason()) + "_t.png", top,
                               ZOrder::BACK_GRADIENT_POS);
    m_light->setScaleX(2.05f);
    GameUtils::setRecursiveAddBlending(m_light.get());

    m_back = addSteadyPicture(numbered("back", currentSeason() + 1), {0, -10}, ZOrder::BACK_POS);
    // Starting 10 below the screen and being 20 taller, the backdrop reaches 10 past both the
    // bottom and the top edge.
    widgets::stretch(*m_back, {screenWidth, screenHeight + 20});
}

void WallObject::createDecorations()
{
    // The generator picks z and speed with the same random nearness, so a prop further back also
    // drifts more slowly.
    BackDecorationData props{.z = {ZOrder::BACK_MOVE_DECO - 500, ZOrder::BACK_MOVE_DECO + 500},
                             .speed = {LevelScene::BACK_SPEED * 0.1f, LevelScene::WALL_SPEED * 0.2f},
                             .distance = {600, 1900}};
    for (int i = 1; i <= PROP_PICTURES; ++i)
        props.spriteNames.push_back(numbered(std::string(SEASON_WORDS[currentSeason()]) + "_deco", i));
    m_generators.push_back(std::make_unique<BackDecorationGenerator>(std::move(props)));

    m_generators.push_back(std::make_unique<ConstantDecorationGenerator>(
        numbered("back_deco2", currentSeason() + 1), LevelScene::WALL_SPEED * 0.025f, ZOrder::CONST_DECO2));
    m_generators.push_back(std::make_unique<ConstantDecorationGenerator>(
        numbered("back_deco1", currentSeason() + 1), LevelScene::WALL_SPEED * 0.05f, ZOrder::CONST_DECO));
}

void WallObject::update(float dt)
{
    stretchLight();
    updateWall(m_leftTiles, SheepSwipeDirection::Left, dt);
    updateWall(m_rightTiles, SheepSwipeDirection::Right, dt);
    updateStreaks(dt);
    for (const auto& generator : m_generators)
        generator->advance(dt * LevelScene::BACK_SPEED * motion());
}

void WallObject::stretchLight()
{
    // Clamped, so a character above or below the screen leaves the reach within its range.
    const float reach = LIGHT_REACH.getValue(std::clamp(sheep->y / screenHeight, 0.f, 1.f));
    // The negative scale flips the picture to hang down from its anchor. On a screen 970 high it
    // is -2 with the character at the top and -2.84 at the bottom. The shade is derived from it
    // and must be set afterwards.
    m_light->setScaleY(-2 * reach * screenHeight / 970);
    m_shade->setScaleY(2 * m_light->getScaleY());
}

void WallObject::scroll(Parts& parts, float dt)
{
    for (WallPart& part : parts) {
        part.sprite->setPositionY(part.sprite->getPositionY() + dt * part.speed * motion());
        // Destroying the sprite clears the reference, and the erase after the loop finds the parts
        // to drop by that. Erasing inside the loop would invalidate its iterators.
        if (part.sprite->getPositionY() > screenHeight + GONE_ABOVE_SCREEN)
            GameUtils::destroySprite(part.sprite);
    }
    // Keeps the order of the remaining parts, which updateWall() needs to find the lowest tile at
    // the back.
    std::erase_if(parts, [](const WallPart& part) { return !part.sprite; });
}

void WallObject::updateWall(Parts& tiles, SheepSwipeDirection side, float dt)
{
    scroll(tiles, dt);
    const bool left = side == SheepSwipeDirection::Left;
    float lowest = tiles.empty() ? screenHeight : tiles.back().sprite->getPositionY();
    // Adds tiles until one starts below the bottom edge. For an empty wall on a screen 1000 high
    // they land at 494 and -12, and the loop ends. Near standstill nothing is added.
    while (motion() > STANDSTILL && lowest >= 0) {
        // The kind is settled when a tile is made, so a change of the smooth side shows only on
        // tiles that come later.
        const int kind = isSmooth(side) ? SMOOTH_TILE : GameUtils::drawModulo(ROUGH_TILES) + 1;
        Sprite* tile = addPicture(wallNames()[currentSeason()][kind], ZOrder::WALL_POS);
        lowest -= WALL_HEIGHT;
        tile->setPositionY(lowest);
        // The right wall uses the same pictures mirrored, which makes them extend leftwards from
        // their anchor, into the screen.
        tile->setScale(left ? TILE_SCALE : -TILE_SCALE, TILE_SCALE);
        tiles.push_back({tile, LevelScene::WALL_SPEED});
    }

    // Applied to old and new tiles alike on each update, so the walls draw apart as the motion
    // fades, from 45 outside the screen to 130.
    const float outset = WALL_OUTSET.getValue(motion());
    for (const WallPart& tile : tiles)
        tile.sprite->setPositionX(left ? -outset : screenWidth + outset);
}

void WallObject::updateStreaks(float dt)
{
    scroll(m_streaks, dt);
    // During the end animation the streaks fade along with the motion.
    if (EndAnimation::instance) {
        for (const WallPart& streak : m_streaks)
            streak.sprite->setOpacity(motion() * 255);
    }

    m_fastEffectTimer -= dt;
    // At most one streak is made per update, however long the step, because the timer is drawn
    // afresh instead of carrying the remainder over.
    if (m_fastEffectTimer >= 0 || motion() <= STANDSTILL)
        return;
    Sprite* streak = addPicture("fast effect.png", ZOrder::BACK_FAST_EFFECT);
    streak->setScale(1.9f, GameUtils::screenFactor * STREAK_LENGTH.getValue());
    // Starts somewhere within one screen height below the bottom edge, so it enters from below.
    streak->setPosition({GameUtils::random() * screenWidth, -GameUtils::random() * screenHeight});
    m_streaks.push_back({streak, LevelScene::FAST_EFFECT_SPEED * STREAK_SPEED.getValue()});
    setNextFastEffectTime();
}

void WallObject::setNextFastEffectTime()
{
    m_fastEffectTimer = STREAK_INTERVAL.getValue();
}

bool WallObject::isSmooth(SheepSwipeDirection side) const
{
    const CollectableObject* collectable = CollectableObject::instance;
    // The two conditions are independent: with Left first in the queue and a collectable on the
    // right, both walls get smooth tiles.
    return (!m_smoothSides.empty() && m_smoothSides.front() == side) || (collectable && collectable->getSide() == side);
}

void WallObject::disableSmooth()
{
    // Drops the oldest request, and the next one in the queue takes effect. With an empty queue it
    // does nothing.
    if (!m_smoothSides.empty())
        m_smoothSides.pop_front();
}

void WallObject::showTiles(bool visible)
{
    // Reaches only the tiles that exist now; one made between hiding and showing would be visible.
    for (const Parts* tiles : {&m_leftTiles, &m_rightTiles}) {
        for (const WallPart& tile : *tiles)
            tile.sprite->setVisible(visible);
    }
}
