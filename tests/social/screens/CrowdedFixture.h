#pragma once

#include "AppScene.h"
#include "support/LayoutCheck.h"
#include "support/OnlineFixture.h"

/// A registered player with twelve friends whose names, scores and characters try the layouts.
class CrowdedFixture : public OnlineFixture {
public:
    static constexpr const char* PLAYER = StandInService::PLAYER_ID;

    CrowdedFixture()
    {
        const std::array names{"Ada",      "Александра Константинопольская",
                               "Ben & Jo", "Wolfeschlegelsteinhausen WWW",
                               "Chidi",    "Dagný",
                               "Eero",     "Farah",
                               "Gus",      "Hana",
                               "Ivo",      "Jun"};
        const std::array scores{123456, 2480, 960, 512, 340, 200, 120, 75, 52, 31, 24, 18};
        for (int i = 0; i < std::ssize(names); ++i) {
            service.addFriend(std::to_string(i + 1), {.name = names[i],
                                                      .country = i % 2 == 0 ? "United Kingdom" : "Peru",
                                                      .best = scores[i],
                                                      .dailyBest = scores[i] / 2,
                                                      .character = i == 0 ? 99 : i % 8,
                                                      .online = i % 3 == 2});
        }
        service.edit(
            [](ServiceModel& model) { model.players[PLAYER] = {.login = "Robin", .best = 20, .dailyBest = 4}; });
    }
};

/// For tests that are run at each of the three screen sizes and leave pictures to look at.
class AtEachSizeTest : public CrowdedFixture, public testing::WithParamInterface<engine::PixelSize> {
protected:
    AtEachSizeTest() { windowSize = GetParam(); }

    /// Saves a screenshot and checks that its labels and buttons have room.
    void picture(const std::string& name)
    {
        const std::string title = name + '-' + std::to_string(windowSize.width);
        screenshot(title);
        LayoutCheck::expectRoom(*AppScene::instance, title);
    }
};
