/*
 * Decides which tutorials the next run has and keeps the outcome in the save. load() fills the
 * fields, prepareRun() combines the needs with the early failure counts, and save() writes back
 * everything but tutorialCounter. Keys without a saved value load as a needed tutorial or as no
 * failures.
 */
#include "upgrade/TutorialState.h"

#include "upgrade/SaveManager.h"

namespace {

// A tutorial comes back after more early failures than these.
constexpr int FORGIVEN_COIN_FAILS = 9;
constexpr int FORGIVEN_SWIPE_FAILS = 1;
constexpr int FORGIVEN_TAP_FAILS = 1;

} // namespace

void TutorialState::prepareRun(bool tutorialsEnabled, bool failedLastRhythmTutorial)
{
    const bool failsAtSwipes = lowSwipeFailCount > FORGIVEN_SWIPE_FAILS;
    // Tap failures count only together with swipe failures: two of each bring both tutorials back,
    // while two tap failures and one swipe failure bring back neither.
    const bool failsAtTaps = lowTapFailCount > FORGIVEN_TAP_FAILS && failsAtSwipes;

    // A need that is already set stays set while tutorials are enabled; the counts are not reset
    // here.
    needCoinTutorial = tutorialsEnabled && (needCoinTutorial || lowCoinFailCount > FORGIVEN_COIN_FAILS);
    needSwipeTutorial = tutorialsEnabled && (needSwipeTutorial || failsAtSwipes);
    needTapTutorial = tutorialsEnabled && (needTapTutorial || failsAtTaps || failedLastRhythmTutorial);
}

void TutorialState::load()
{
    const SaveManager& saves = *SaveManager::instance;
    needCoinTutorial = saves.getInt("needCoinTutorial", 1) != 0;
    needSwipeTutorial = saves.getInt("needSwipeTutorial", 1) != 0;
    needTapTutorial = saves.getInt("needTapTutorial", 1) != 0;
    lowCoinFailCount = saves.getInt("lowCoinFailCount");
    lowSwipeFailCount = saves.getInt("lowSwipeFailCount");
    lowTapFailCount = saves.getInt("lowTapFailCount");
}

void TutorialState::save() const
{
    SaveManager& saves = *SaveManager::instance;
    saves.saveInt("needCoinTutorial", needCoinTutorial);
    saves.saveInt("needSwipeTutorial", needSwipeTutorial);
    saves.saveInt("needTapTutorial", needTapTutorial);
    saves.saveInt("lowCoinFailCount", lowCoinFailCount);
    saves.saveInt("lowSwipeFailCount", lowSwipeFailCount);
    saves.saveInt("lowTapFailCount", lowTapFailCount);
    saves.flush();
}
