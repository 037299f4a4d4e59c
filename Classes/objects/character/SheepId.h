#pragma once

/// The characters, in the order in which they are unlocked. The numbers are saved and sent to the
/// web service. Fellwright exists in the data only and can't be chosen.
enum class SheepId { UsualSheep, BlackSheep, Cat1, Cat2, Cat3, Pig, Bear, Moose, Fellwright };

/// How many characters can be chosen: the ids below this number.
inline constexpr int SELECTABLE_SHEEP_COUNT = 8;
