// Walks through the screens around a run at three window sizes, and leaves a screenshot of each to look at.

#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/login/LoginMenu.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/parameters/ParametersPanel.h"
#include "display/gui/pause/PauseMenu.h"
#include "display/gui/popups/AwardMenu.h"
#include "display/gui/popups/CountryPositionMenu.h"
#include "display/gui/popups/FacebookInstallMenu.h"
#include "display/gui/popups/FacebookLoginMenu.h"
#include "display/gui/popups/LocalNotificationWarning.h"
#include "display/gui/popups/NoAdsMenu.h"
#include "display/gui/popups/NoInternetMenu.h"
#include "display/gui/popups/RateFeedbackMenu.h"
#include "display/gui/popups/RateQuestionMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "display/gui/settings/CreditsMenu.h"
#include "display/gui/settings/SettingsMenu.h"
#include "objects/character/SheepObject.h"
#include "objects/tutorials/RhytmTutorial.h"
#include "support/ScreenFixture.h"
#include "utils/SheepId.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Runs every test below once for each window size in the list at the end of the namespace. The
// tests mostly bring the app into a state, let the clock run until motion has settled and call
// inspect() under a name that labels the screen; the few explicit checks cover texts, timing and
// the gap above the antlers.
class ScreenLayoutTest : public ScreenFixture, public testing::WithParamInterface<PixelSize> {
protected:
    // GetParam() already works in the constructor, so the size is set before a test body boots the
    // app.
    ScreenLayoutTest() { windowSize = GetParam(); }
};

TEST_P(ScreenLayoutTest, MainMenuAndPopups)
{
    presetExperiencedPlayer(30);
    presetSaved("money", 35);
    presetSaved("tokens", 2);
    boot();
    advanceClock(6min);
    runFor(2);
    inspect("main menu");

    MenuManager& menus = *MenuManager::instance;
    // These two screens show figures and texts handed to them, so they get their data before the
    // loop opens them.
    menus.awardMenu->initWithData(1000, "You got bonus items for Facebook Login!");
    menus.countryPositionMenu->initData(1234, "United Kingdom");
    // The list below holds raw pointers, so this Ref is what keeps the login menu alive until the
    // loop is over.
    const Ref<LoginMenu> login = make<LoginMenu>();
    // The list's type is spelled out because the pointers have different classes, from which a
    // bare braced list could not deduce one element type.
    for (GameScene* popup : std::initializer_list<GameScene*>{
             menus.settingsMenu, menus.creditsMenu, menus.rateQuestionMenu, menus.rateFeedbackMenu, menus.awardMenu,
             menus.localNotificationWarning, menus.facebookLoginMenu, menus.facebookInstallMenu, menus.noAdsMenu,
             menus.noInternetMenu, menus.countryPositionMenu, login.get()}) {
        open(popup);
        inspect(popup->getName());
        // Hidden before the next one opens, so that no screenshot shows two popups on top of each
        // other.
        menus.hide(popup);
    }

    // The panel is attached to the scene directly and not through MenuManager, so it also has to
    // be detached by hand before the idle check.
    ParametersPanel* parameters = widgets::place(ParametersPanel::create(), {.position = screenCenter(), .z = 5000});
    AppScene::instance->addChild(parameters)->setProgress(0.7f);
    inspect("parameters");
    parameters->removeFromParent();

    // Left alone, the menu sends its buttons away and asks for a tap to continue.
    runFor(12);
    EXPECT_TRUE(showsText("Tap to continue"));
    inspect("main menu idle");
}

TEST_P(ScreenLayoutTest, MainMenuInEachSeasonWithEachCharacter)
{
    // Two characters in each season, so that every one of them stands in the menu once, the moose's antlers and
    // the bear's bulk included.
    constexpr std::array seasons{std::pair{Season::Egypt, "egypt"}, std::pair{Season::Winter, "winter"},
                                 std::pair{Season::Forest, "forest"}, std::pair{Season::Usual, "usual"}};
    presetExperiencedPlayer(30);
    SheepId character = SheepIds::UsualSheep;
    for (const auto& [season, name] : seasons) {
        // The character is stored before the boot, as the first of the pair comes from the save;
        // the second is set in the running app while the menu is hidden.
        presetSaved("current_sheep", character);
        bootInSeason(season);
        runFor(2);
        inspect("main menu " + std::string(name) + " " + std::to_string(character));

        MenuManager& menus = *MenuManager::instance;
        menus.hide(MainMenu::instance);
        AppScene::instance->setCurrentSheepId(++character);
        menus.show(MainMenu::instance);
        runFor(2);
        inspect("main menu " + std::string(name) + " " + std::to_string(character));
        // Steps past the second of the pair. With u as the id of the usual sheep, Egypt shows u
        // and u+1, Winter u+2 and u+3, Forest u+4 and u+5, and Usual u+6 and u+7.
        ++character;
        // The next round stores a character and boots again, so this app has to be gone first.
        shutDown();
    }
}

TEST_P(ScreenLayoutTest, FirstLaunchAndItsTutorials)
{
    // A new player's save: the three tutorials are still needed, the whole is not complete and no
    // launch has been counted.
    for (const char* key : {"needTapTutorial", "needSwipeTutorial", "needCoinTutorial"})
        presetSaved(key, 1);
    presetSaved("tutorialCompleteSaveKey", 0);
    presetSaved("launches", 0);
    boot();
    runFor(1);
    tapText("Maybe later");
    runFor(1);
    inspect("main menu first launch");

    startRun();
    // The prompt may exist while it is still fading in, so the wait also asks for an opacity above
    // 200 of 255. Otherwise the screenshot could show it nearly invisible.
    ASSERT_TRUE(playUntil([this] {
        const Node* prompt = findText("Tap!");
        return prompt && prompt->getDisplayedOpacity() > 200;
    }));
    inspect("tutorial tap");
    // The instance is tested first because no tutorial need exist yet while the run is being
    // played.
    ASSERT_TRUE(playUntil([] { return RhytmTutorial::instance && RhytmTutorial::instance->stepType == "swipe_left"; }));
    runFor(0.3f);
    inspect("tutorial swipe");
}

TEST_P(ScreenLayoutTest, TheTapPromptStandsClearOfTheMoosesAntlers)
{
    presetExperiencedPlayer(30);
    presetSaved("current_sheep", SheepIds::Moose);
    boot();
    runFor(1);
    // Through a swing of the scenery and the moose's fidgets, before the buttons go idle.
    float closest = std::numeric_limits<float>::max();
    // Counts the antlers measured. Without it, a renamed frame would leave closest at its huge
    // starting value and the test would pass without having compared anything.
    int antlersSeen = 0;
    // 36 samples of 0.25 seconds cover 9 seconds of movement, and the smallest gap among them is
    // the one judged.
    for (int sample = 0; sample < 36; ++sample) {
        runFor(0.25f);
        const Node* prompt = findText("Tap to play");
        ASSERT_NE(prompt, nullptr);
        const float promptBottom = NodeSearch::boundsOnScreen(*prompt).origin().y;
        for (const Node* antler : NodeSearch::withFrame(*AppScene::instance, "moose antler0.png")) {
            // The y axis points up, so a positive gap means clear. A prompt bottom at 300 over
            // antlers up to 280 gives 20; antlers up to 310 give -10 and fail.
            closest = std::min(closest, promptBottom - NodeSearch::boundsOnScreen(*antler).top());
            ++antlersSeen;
        }
    }
    ASSERT_GT(antlersSeen, 0);
    // Keeps the measured gap in the test report. The cast drops the fraction, so 0.6 is recorded
    // as 0 although the check on the float passes.
    RecordProperty("closest", static_cast<int>(closest));
    EXPECT_GT(closest, 0) << "units between the prompt and the antlers";
}

TEST_P(ScreenLayoutTest, PauseAndResult)
{
    presetExperiencedPlayer(30);
    // One launch is already stored, which makes this boot the second; the violence tip at the end
    // depends on it.
    presetSaved("game_launches", 1);
    openRun();
    runFor(0.1f);
    tapFrame("Button pause0001.png");
    runFor(0.8f);
    inspect("pause");
    tapFrame("play_button0001.png");
    runFor(1);
    inspect("countdown");
    // The run stays paused during the countdown, so the fall has to wait until it is really going
    // again.
    ASSERT_TRUE(runUntil([] { return !LevelScene::instance->paused; }));

    fallWithScore(37);
    runFor(1);
    inspect("result offer");
    skipToButtons();
    runFor(0.4f);
    inspect("result celebration");
    runFor(4);
    inspect("result");
    tapFrame("share twitter.png");
    inspect("share text");

    // The second start of the app is one at which the menu mentions the violence setting after a run.
    tapFrame("spin cross0001.png");
    tapFrame("Button menue.png");
    waitForReload();
    runFor(2);
    EXPECT_TRUE(showsText("Tip: you can disable violence in Settings menu"));
    inspect("violence tip");
}

TEST_P(ScreenLayoutTest, ResultWithEverythingCollectedAndAGift)
{
    presetSaved("best_score", 9000);
    presetSaved("levelSaveKey", 30);
    // 86,400 seconds are one day, well beyond the 7 hours by which the clock is advanced below.
    presetSaved("timeOfLastPaidRevive", static_cast<int>(START_TIME) + 86'400);
    boot();
    advanceClock(7h);
    openRun();
    // Written in after the run has opened. The mix of a zero, single digits and a 12 lets the
    // result screen be seen with counts of different widths.
    LevelScene::collectablesAmount = {1, 2, 1, 0, 3, 12};
    LevelScene::instance->addExp(128);
    tap(screenCenter());
    runFor(0.3f);
    SheepObject::instance->die(SheepDieReason::ObstacleHit, SheepSwipeDirection::Left);
    ASSERT_TRUE(runUntil([] { return ResultMenu::instance != nullptr; }));
    runFor(1);
    inspect("result price");
    skipToButtons();
    runFor(1.2f);
    inspect("result gift");
}

// The three shapes have heights of 1.5, about 2.17 and about 1.33 times their width. Tests are
// named by width alone, so a further size needs a width of its own, since the names must be
// unique.
INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayoutTest,
                         testing::Values(PixelSize{640, 960}, PixelSize{720, 1560}, PixelSize{480, 640}),
                         [](const auto& test) { return std::to_string(test.param.width); });

} // namespace
