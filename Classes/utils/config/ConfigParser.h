#pragma once

// Reads a configuration document into values. Each section's parser overwrites its part of the previous document's
// values, because a whole number that a document leaves out keeps what it had.

#include "utils/config/ConfigReader.h"
#include "utils/config/ConfigValues.h"

#include <array>
#include <string>
#include <string_view>

namespace ConfigParser {

/// The names under which the document lists the selectable characters.
inline constexpr std::array<std::string_view, 8> CHARACTER_NAMES{"UsualSheep", "BlackSheep", "Cat1", "Cat2",
                                                                 "Cat3",       "Pig",        "Bear", "Moose"};

/// Returns what is wrong with the document, naming the key, or "" when the game can run on it. After a fault
/// `values` is half written and must be thrown away.
[[nodiscard]] std::string parseDocument(const JsonValue& document, ConfigValues& values);

void parse(const ConfigReader& section, ScoresConfig& scores);
void parse(const ConfigReader& section, TutorialConfig& tutorial);
void parse(const ConfigReader& section, DebugConfig& debug);
void parse(const ConfigReader& section, AdsConfig& ads);
void parse(const ConfigReader& section, SheepConfig& sheep);
void parse(const ConfigReader& section, BotsConfig& bots);
void parse(const ConfigReader& section, CollectablesConfig& collectables);

void parse(const ConfigReader& section, CardsChestsConfig& chests);
void parse(const ConfigReader& section, AwardsConfig& awards);
void parse(const ConfigReader& section, SocialConfig& social);
void parse(const ConfigReader& section, ShopConfig& shop);
void parse(const ConfigReader& section, AchievementsConfig& achievements);
void parse(const ConfigReader& section, EtcConfig& etc);
void parse(const ConfigReader& section, SpinConfig& spin);

void parse(const ConfigReader& section, std::array<std::vector<ColorLevelPreset>, SEASON_COUNT>& presets);

} // namespace ConfigParser
