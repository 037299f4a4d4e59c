#pragma once

/// A character's index in the shop, the saved state and the configuration.
using SheepId = int;

/// The characters that a player can choose are 0 to SELECTABLE_SHEEP_COUNT - 1.
inline constexpr int SELECTABLE_SHEEP_COUNT = 8;
