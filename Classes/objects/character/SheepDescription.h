#pragma once

#include "display/animation/FrameInterval.h"
#include "engine/core/Geometry.h"
#include "utils/SheepId.h"

#include <string>
#include <utility>
#include <vector>

/// A point of interest beside a character.
struct SheepOffsetRecord {
    bool firstFlag = false;
    bool secondFlag = true;
    int firstNumber = 100;
    int secondNumber = 0;
    engine::Vec2 offset{};
    engine::Vec2 scale{1.f, 1.f};
};

/// What is fixed about a character: its names and sounds, where its motions lie in its animation, and how the screens
/// place it.
struct SheepDescription {
    using PartNames = std::vector<std::string>;

    /// An unknown id gives the white sheep.
    [[nodiscard]] static SheepDescription of(SheepId id);

    SheepId id = SheepIds::UsualSheep;
    std::string name; ///< Also its key in the configuration.
    std::string standAnimation;
    std::string hurtAnimation;
    std::string hitSound;
    PartNames partNames;              ///< The first names the main menu's part that carries the character.
    std::vector<PartNames> limbParts; ///< Parts that get each kind of hurt only once among them.
    std::vector<PartNames> eyeParts{{"eye L", "eye shut L"}, {"eye R", "eye shut R"}};
    std::vector<std::pair<float, float>> blinkIntervals{{0.f, 13.f}, {19.f, 31.f}, {39.f, 49.f}};

    std::vector<FrameInterval> idleRanges; ///< Breathing, fidgeting, and losing the ledge.
    int flyStart = 0, flyEnd = 0;
    int sideHitStart = 0, sideHitEnd = 0;
    int jumpStart = 0, jumpEnd = 0;
    std::vector<FrameInterval> obstacleHits;
    std::vector<FrameInterval> uniqueIdles;
    std::vector<int> funnyDies;
    int endPoseFrame = 0;

    int pictureNumber = 0; ///< As in "char_score_3.png".
    float scale = 1.f;
    float effectScale = 1.f;
    float menuScale = 1.1f;
    int resultOffsetY = 0;
    engine::Vec2 animationOffset{};
    engine::Vec2 menuPosition{};
    engine::Vec2 secondOffset{};
    std::vector<SheepOffsetRecord> offsetRecords;
};
