#pragma once

#include "engine/core/Color.h"

/// The slate outline that the texts of the potions panel share.
inline constexpr engine::Color POTIONS_INK{42, 42, 65};
