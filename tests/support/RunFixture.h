#pragma once

#include "LevelScene.h"
#include "objects/character/SheepObject.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

/// The game with a scripted player at the screen, for tests of what happens in a run and after it.
class RunFixture : public QuickGameFixture {
public:
    ScriptedPlayer player;

    /// Like runUntil() and runFor(), with the player playing.
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition, float limit = 60.f);
    void playFor(float seconds);

    /// Boots with one seed after another until the game opens in that season. Needs a player who has played before.
    void bootInSeason(Season season);
    /// Boots unless the game is running, and plays from the main menu to the moment when the run waits for its
    /// first tap.
    void openRun();
    /// The same, and makes that tap.
    void startRun();
    /// Plays in that style until the result screen opens. The player is careful again afterwards.
    void playToResult(ScriptedPlayer::Style style);

    [[nodiscard]] static LevelScene& level() { return *LevelScene::instance; }
    [[nodiscard]] static SheepObject& sheep() { return *SheepObject::instance; }
};
