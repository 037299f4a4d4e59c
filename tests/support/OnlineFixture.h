#pragma once

#include "apps/common/HttpSocialNetwork.h"
#include "support/GameFixture.h"
#include "support/StandInService.h"

/// The game with a web service and a social network at the other end of real HTTP, for an experienced player.
/// A login lasts over restart(), as a real network's does.
class OnlineFixture : public QuickGameFixture {
public:
    OnlineFixture();

    StandInService service;

    /// Like runFor() and runUntil(), but every request is answered before the next frame.
    void runOnline(float seconds);
    [[nodiscard]] bool runOnlineUntil(const std::function<bool()>& condition, float limit = 30.f);

    /// Logs in and lets everything that follows from it arrive.
    void logIn();
    /// From the main menu: plays a run that scores this much, up to the frame in which its result screen is made.
    void playRun(int score);
    /// Shows the main menu afresh, which is when the notifications overlay comes up.
    void revisitMainMenu();

    /// Has the service hold its answers, and the game give up on each after this much real time.
    void slowDownService(std::chrono::milliseconds patience = std::chrono::minutes(10));

    /// The player as the service has it now.
    [[nodiscard]] ServiceModel::Player playerOnService() const;

protected:
    void TearDown() override;

private:
    HttpSocialNetwork m_network{service.networkAddress()};
};
