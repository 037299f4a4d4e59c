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

/// Where a panel of the result screen stands on the screen, and how large.
struct PanelPlace {
    engine::Vec2 position;
    float scale = 1.f;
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

// The screen is always as wide as a 640 x 960 one and differs only in height. A taller one leaves the panels as large
// as there, since it has no more room across; a lower one shrinks them with the height, so that it draws the 960 high
// picture pressed together.

/// Where the photo rests after its drop, over the revive offer.
[[nodiscard]] PanelPlace photoAtRest(engine::Size screen);
/// Where the photo ends up once the wait is over, beside the mini leaderboard.
[[nodiscard]] PanelPlace photoInCorner(engine::Size screen);
/// Where the mini leaderboard stands once it has slid in from the left, for a board that reaches `halfHeight` above
/// its middle. On a lower screen it shrinks like the photo but keeps as far below the top as on a 960 high one,
/// because the HUD's coin counter there keeps its size.
[[nodiscard]] PanelPlace leaderboardPlace(engine::Size screen, float halfHeight);
/// How far what the photo hides on a 960 high screen must move to stay hidden: up or down as the photo at rest, and
/// right as the left edge of the photo in the corner, which a lower screen shrinks.
[[nodiscard]] engine::Vec2 shiftOfWhatThePhotoHides(engine::Size screen);

/// Splits an amount among at most about thirty coins that set off one after another.
[[nodiscard]] std::vector<FlyingCoinPlan> planFlight(int amount);

} // namespace ResultRules
