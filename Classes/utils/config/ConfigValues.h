/*
 * Gathers the typed sections in one object that parseDocument() fills, so a whole document can be
 * accepted or thrown away together.
 */
#pragma once

#include "utils/Season.h"
#include "utils/config/ColorPreset.h"
#include "utils/config/EconomyConfig.h"
#include "utils/config/GameplayConfig.h"

#include <array>
#include <vector>

/// Everything that one configuration document sets.
struct ConfigValues {
    ScoresConfig scores;
    TutorialConfig tutorial;
    DebugConfig debug;
    AdsConfig ads;
    SheepConfig sheep;
    CardsChestsConfig cardsChests;
    BotsConfig bots;
    AwardsConfig awards;
    SocialConfig social;
    ShopConfig shop;
    AchievementsConfig achievements;
    EtcConfig etc;
    SpinConfig spin;
    CollectablesConfig collectables;
    // Indexed by seasonIndex(); a document without a fault gives each season at least one preset.
    std::array<std::vector<ColorLevelPreset>, SEASON_COUNT> colorPresets;
};
