#pragma once

// The arithmetic of the result screen.

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <span>
#include <string_view>
#include <vector>

/// A word of praise for the state that the character ended up in.
struct Praise {
    std::string_view text;
    engine::Color color;
    engine::Color outline;
};

/// The part of the screen that becomes the photo.
struct PhotoCrop {
    engine::Rect rect;
    engine::Vec2 offset; ///< From where the rectangle is to where it would be on a screen without edges.
};

/// One of the coins of a flight into the level bar.
struct FlyingCoinPlan {
    int value = 0;
    float delay = 0.f; ///< Seconds.
};

namespace ResultRules {

[[nodiscard]] int bonusedScore(int score, int bonusPercent);
/// `damage` runs from 0 to 1; the more battered, the higher the praise.
[[nodiscard]] const Praise& praiseFor(float damage);
/// Every revive beyond the list costs its last price.
[[nodiscard]] int revivePrice(std::span<const int> prices, int revivesSoFar);

/// A square around a point.
[[nodiscard]] PhotoCrop cropAround(engine::Size screen, engine::Vec2 centre);
/// In the middle of the screen's width, reaching a little further below `anchorY` than above it.
[[nodiscard]] PhotoCrop cropAtHeight(engine::Size screen, float anchorY);

/// Splits an amount among at most about thirty coins that set off one after another.
[[nodiscard]] std::vector<FlyingCoinPlan> planFlight(int amount);

} // namespace ResultRules
