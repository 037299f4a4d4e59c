// What the game costs over a long sitting: the worst frame of any screen, the textures at their fullest,
// and the memory that two hundred runs leave behind, in the heap and in the process's resident size.

#include "AppScene.h"
#include "BenchedGame.h"
#include "LevelScene.h"
#include "Measuring.h"
#include "display/TextureLoader.h"
#include "display/gui/MenuManager.h"
#include "display/gui/achievements/AchievementMenu.h"
#include "display/gui/chest/ChestCard.h"
#include "display/gui/chest/ChestMenu.h"
#include "display/gui/friends/FriendsMenu.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/popups/FacebookLoginMenu.h"
#include "display/gui/popups/RateQuestionMenu.h"
#include "display/gui/potions/PotionsMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "display/gui/scores/ScoresMenu.h"
#include "display/gui/settings/CreditsMenu.h"
#include "display/gui/settings/SettingsMenu.h"
#include "display/gui/shop/Shop.h"
#include "display/gui/wheel/SpinWheel.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/RenderTexture.h"
#include "objects/character/SheepObject.h"
#include "support/NodeSearch.h"
#include "support/ScriptedPlayer.h"

#include <GLES2/gl2.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>

using namespace engine;

namespace {

constexpr double MEGABYTE = 1024 * 1024;
constexpr int FIRST_SAMPLED_RUN = 20;
constexpr int LAST_SAMPLED_RUN = 200;
/// The first runs are drawn frame by frame, the others only now and then.
constexpr int FULLY_DRAWN_RUNS = 3;
constexpr int FRAMES_BETWEEN_DRAWINGS = 60;
constexpr int MAX_FRAMES_TO_WAIT = 120 * 60;

/// The memory that the game has allocated and not freed, with a software renderer its textures too, as the allocator
/// counts it. Unlike the resident size it leaves out what the allocator keeps for reuse, so that it shows a leak alone.
///
/// The driver is settled first: it frees some of what the game has deleted only when it next draws on a texture, and
/// after a change of season it still holds ten megabytes or so until the next reload. The seasons' atlases and tunes
/// differ in size too. So both samples follow a reload that kept the season, and they are of the same season. A leak of
/// 10 kB in each run then adds 2 MB to the figure.
double heapMegabytes()
{
    static_cast<void>(RenderTexture::create({8, 8})); // Which clears it, and so draws on it.
    glFinish();
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / MEGABYTE;
}

/// What a player sees the game take: the memory of the process that is in RAM, the allocator's reserve included.
double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) / MEGABYTE;
}

void tap(Vec2 place)
{
    input().touchBegan(0, place);
    input().touchEnded(0, place);
}

bool tapTopmost(const std::vector<Node*>& nodes)
{
    if (!nodes.empty())
        tap(NodeSearch::boundsOnScreen(*nodes.back()).center());
    return !nodes.empty();
}

void workOnChest()
{
    const ChestMenu& chest = *ChestMenu::instance;
    const std::string body = "chest body" + std::to_string(static_cast<int>(chest.getChestType()) + 1) + ".png";
    if (tapTopmost(NodeSearch::withText(*AppScene::instance, "Collect")))
        return;
    tapTopmost(NodeSearch::withFrame(*ChestMenu::instance, body));
    for (const ChestCard* card : chest.getCards())
        tap(card->convertToWorldSpace({}));
}

class Sitting {
public:
    int worstDrawCalls = 0;
    std::size_t mostTextureBytes = 0;
    std::size_t mostTextureBytesLoading = 0; ///< While two seasons overlap.
    bool drawsEveryFrame = true;

    void runUntil(const std::function<bool()>& condition)
    {
        for (int frames = 0; !condition(); ++frames) {
            if (frames == MAX_FRAMES_TO_WAIT)
                throw std::runtime_error("The game does not go on");
            step();
        }
    }

    void runFor(float seconds)
    {
        for (long frames = std::lround(seconds / bench::FRAME_SECONDS); frames > 0; --frames)
            step();
    }

    void visitScreens()
    {
        MenuManager& menus = *MenuManager::instance;
        // The others are seen in the course of the runs.
        const std::vector<GameScene*> screens{menus.achievementMenu, menus.shop,        menus.scoresMenu,
                                              menus.friendsMenu,     menus.spinWheel,   menus.potionsMenu,
                                              menus.settingsMenu,    menus.creditsMenu, menus.facebookLoginMenu,
                                              menus.rateQuestionMenu};
        for (GameScene* screen : screens) {
            menus.show(screen);
            runFor(2);
            menus.hide();
            menus.show(menus.mainMenu);
        }
    }

    /// From the main menu to the main menu, through the result screen and any chests.
    void playRun(float seconds)
    {
        ScriptedPlayer player;
        runUntil([&] {
            MenuManager::instance->hide(std::vector<GameScene*>{MainMenu::instance});
            player.act();
            return LevelScene::instance != nullptr;
        });

        const float end = AppScene::instance->getClock() + seconds;
        runUntil([&] {
            if (AppScene::instance->getClock() > end && !player.isTouching())
                player.style = ScriptedPlayer::Style::Idle;
            player.act();
            return ResultMenu::instance != nullptr;
        });

        runFor(10);
        runUntil([] {
            if (ChestMenu::instance->getIsActive())
                workOnChest();
            else if (LevelScene::instance)
                AppScene::instance->loadMainMenuFromResult();
            return !LevelScene::instance;
        });
        runUntil([] { return !AppScene::instance->isLoading(); });
    }

private:
    void step()
    {
        const bool drawn = drawsEveryFrame || ++m_frame % FRAMES_BETWEEN_DRAWINGS == 0;
        Engine::current().step(bench::FRAME_SECONDS, drawn ? Drawing::Shown : Drawing::Skipped);
        if (drawn)
            glFinish(); // Or the driver piles up frames, and their memory counts as ours.
        worstDrawCalls = std::max(worstDrawCalls, renderer().getStats().drawCalls);
        std::size_t& most = AppScene::instance->isLoading() ? mostTextureBytesLoading : mostTextureBytes;
        most = std::max(most, Texture::getTotalBytes());
    }

    int m_frame = 0;
};

} // namespace

int main()
{
    bench::BenchedGame game;
    game.saveSeasonedPlayer();
    game.launch();

    Sitting sitting;
    sitting.runUntil([] { return AppScene::instance->isGameReady(); });
    sitting.visitScreens();

    // The heap from the twentieth run on, when the game's caches are full; the resident size from the first, since
    // the allocator's reserve grows from the start. Each is compared within one season.
    std::optional<double> memoryAtFirst;
    double memoryAtLast = 0;
    std::map<Season, double> residentAtFirst;
    double residentAtLast = 0;
    Season sampledSeason{};
    for (int run = 1;; ++run) {
        sitting.drawsEveryFrame = run <= FULLY_DRAWN_RUNS;
        sitting.playRun(run == 1 ? 30 : 8); // The first sets a new best score.
        if (TextureLoader::sameZoneCount == 0)
            continue;
        game.forgetRecords();
        residentAtFirst.try_emplace(AppScene::instance->getSeason(), residentMegabytes());
        const bool comparable =
            run >= FIRST_SAMPLED_RUN && (!memoryAtFirst || AppScene::instance->getSeason() == sampledSeason);
        if (!comparable || (memoryAtFirst && run < LAST_SAMPLED_RUN))
            continue;
        if (memoryAtFirst) {
            memoryAtLast = heapMegabytes();
            residentAtLast = residentMegabytes();
            break;
        }
        memoryAtFirst = heapMegabytes();
        sampledSeason = AppScene::instance->getSeason();
    }

    bench::report("draw_calls_max", sitting.worstDrawCalls);
    bench::report("texture_mb", static_cast<double>(sitting.mostTextureBytes) / MEGABYTE);
    bench::report("texture_season_change_mb", static_cast<double>(sitting.mostTextureBytesLoading) / MEGABYTE);
    bench::report("memory_growth_mb", memoryAtLast - *memoryAtFirst);
    bench::report("resident_mb", residentAtLast);
    bench::report("resident_growth_mb", residentAtLast - residentAtFirst.at(sampledSeason));
}
