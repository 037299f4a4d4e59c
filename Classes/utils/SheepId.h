#pragma once

/// A character's index in the shop, the saved state, the configuration and the web service's records.
using SheepId = int;

/// The characters, in the order in which they are unlocked. Fellwright exists in the data only.
namespace SheepIds {
enum : SheepId { UsualSheep, BlackSheep, Cat1, Cat2, Cat3, Pig, Bear, Moose, Fellwright };
}

/// How many characters can be chosen: the ids below this number.
inline constexpr int SELECTABLE_SHEEP_COUNT = 8;
