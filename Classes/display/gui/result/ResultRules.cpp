/*
 * Works out the result screen's numbers from its arguments alone, keeping no state. The crops
 * share cropOf, which pushes a wished-for rectangle back onto the screen and reports the shift.
 * The panel places share two factors measured against a 960 high screen: shortness shrinks panels
 * on lower screens, and loweringOnTallScreens holds them down on taller ones.
 */
#include "display/gui/result/ResultRules.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace engine;

namespace {

// Ordered from the lowest praise to the highest, because praiseFor uses the damage as an index.
constexpr std::array<Praise, 11> PRAISES{{
    {"Nice!", {151, 138, 138}, {65, 48, 48}},
    {"Good!", {224, 224, 224}, {133, 104, 104}},
    {"Cool!", {49, 223, 49}, {30, 119, 32}},
    {"Great!", {95, 148, 247}, {42, 64, 121}},
    {"Awesome!", {234, 240, 60}, {165, 124, 0}},
    {"Excellent!", {60, 240, 234}, {80, 100, 175}},
    {"Incredible!", {169, 97, 244}, {101, 36, 115}},
    {"Fantastic!", {248, 134, 0}, {255, 217, 84}},
    {"Outstanding!", {126, 0, 128}, {255, 0, 246}},
    {"Unbelievable!", {92, 45, 0}, {255, 102, 0}},
    {"Godlike!", {255, 0, 0}, {102, 0, 0}},
}};

constexpr float CROP_SHARE_OF_WIDTH = 0.77f;
constexpr float CROP_BELOW_ANCHOR = 0.58f;
constexpr float CROP_ABOVE_ANCHOR = 0.46f;

constexpr float DESIGN_HEIGHT = 960.f;
constexpr float PHOTO_REST_HEIGHT = 0.67f;
constexpr Vec2 PHOTO_CORNER{0.69f, 0.77f};
constexpr float PHOTO_CORNER_SCALE = 0.85f;
/// How far the middle of the paper's left edge stands left of the photo's middle when tilted in the corner.
constexpr float PHOTO_LEFT_EDGE_REACH = 256.f;
constexpr float BOARD_X = 95.f;
constexpr float BOARD_HEIGHT = 0.75f;
constexpr float BOARD_DROP = 15.f;
constexpr float BOARD_SCALE = 0.92f;
/// How much lower than in proportion the corner panels stand on a tall screen.
constexpr float TALL_SCREEN_LOWERING = 0.15f;

constexpr int COINS_PER_FLIGHT = 30;
constexpr float FIRST_COIN_DELAY = 0.2f;

/// A stretch of one axis, in whole units.
struct Span {
    float from = 0.f;
    float to = 0.f;

    [[nodiscard]] float length() const { return to - from; }
    [[nodiscard]] Span shifted(float by) const { return {from + by, to + by}; }
};

// Slides the span inside before cutting it, so it keeps its length if it fits. With a limit of
// 640, 500 to 993 becomes 146 to 639, ending one unit short of the limit. A longer one is cut: -10
// to 700 ends as 0 to 639.
Span pushedInside(Span span, float limit)
{
    if (span.from < 0)
        span = span.shifted(-span.from);
    if (span.to >= limit)
        span = span.shifted(limit - span.to - 1);
    return {std::max(span.from, 0.f), std::min(span.to, limit)};
}

float shortness(Size screen)
{
    return std::min(screen.height / DESIGN_HEIGHT, 1.f);
}

// 1 up to the design height, then growing slowly: twice that height gives 2 to the power 0.15,
// about 1.11.
float loweringOnTallScreens(Size screen)
{
    return std::pow(std::max(screen.height / DESIGN_HEIGHT, 1.f), TALL_SCREEN_LOWERING);
}

PhotoCrop cropOf(Size screen, Span wantedX, Span wantedY)
{
    const Span x = pushedInside(wantedX, std::floor(screen.width));
    const Span y = pushedInside(wantedY, std::floor(screen.height));
    return {{x.from, y.from, x.length(), y.length()}, {wantedX.from - x.from, wantedY.from - y.from}};
}

} // namespace

// Rounds halves up: 25 with a bonus of 50 percent is 37.5 and gives 38.
int ResultRules::bonusedScore(int score, int bonusPercent)
{
    return static_cast<int>(
        std::floor(static_cast<float>(score) * (1 + static_cast<float>(bonusPercent) / 100) + 0.5f));
}

const Praise& ResultRules::praiseFor(float damage)
{
    constexpr int ROWS = PRAISES.size();
    // Damage 0.5 gives 5.9, cut to row 5, "Excellent!". Damage 1 gives 11.4, which the clamp
    // brings back to the last row, 10.
    return PRAISES[std::clamp(static_cast<int>(damage * ROWS + 0.4f), 0, ROWS - 1)];
}

int ResultRules::revivePrice(std::span<const int> prices, int revivesSoFar)
{
    return prices.empty() ? 0 : prices[std::min<std::size_t>(revivesSoFar, prices.size() - 1)];
}

PhotoCrop ResultRules::cropAround(Size screen, Vec2 centre)
{
    const float half = screen.width * CROP_SHARE_OF_WIDTH / 2;
    return cropOf(screen, {std::round(centre.x - half), std::round(centre.x + half)},
                  {std::round(centre.y - half), std::round(centre.y + half)});
}

PhotoCrop ResultRules::cropAtHeight(Size screen, float anchorY)
{
    // On a 640 wide screen x runs from 74 to 566. With the anchor at 600, y runs from 315 to 826,
    // slightly taller than wide, as the two shares add up to 1.04.
    const float left = std::round(screen.width * (1 - CROP_SHARE_OF_WIDTH) / 2);
    const Span x{left, std::round(screen.width - left)};
    return cropOf(
        screen, x,
        {std::round(anchorY - CROP_BELOW_ANCHOR * x.length()), std::round(anchorY + CROP_ABOVE_ANCHOR * x.length())});
}

PanelPlace ResultRules::photoAtRest(Size screen)
{
    return {{screen.width / 2, PHOTO_REST_HEIGHT * screen.height}, shortness(screen)};
}

PanelPlace ResultRules::photoInCorner(Size screen)
{
    return {{PHOTO_CORNER.x * screen.width, PHOTO_CORNER.y * screen.height / loweringOnTallScreens(screen)},
            PHOTO_CORNER_SCALE * shortness(screen)};
}

PanelPlace ResultRules::leaderboardPlace(Size screen, float halfHeight)
{
    const float scale = BOARD_SCALE * shortness(screen);
    const float height = BOARD_HEIGHT * screen.height / loweringOnTallScreens(screen) - BOARD_DROP;
    // As far below the top as on a 960 high screen; written so that it is the same number there, to the last bit.
    const float heightAtDesign = BOARD_HEIGHT * DESIGN_HEIGHT - BOARD_DROP;
    // The last term makes up for the shrunken upper half. For a half height of 200, the top edge
    // is 71 below the screen's top at both 960 and 800. On taller screens the other bound is the
    // lower one and wins.
    const float highest = heightAtDesign + (screen.height - DESIGN_HEIGHT) + (BOARD_SCALE - scale) * halfHeight;
    return {{BOARD_X, std::min(height, highest)}, scale};
}

Vec2 ResultRules::shiftOfWhatThePhotoHides(Size screen)
{
    const float cornerShrink = PHOTO_CORNER_SCALE - photoInCorner(screen).scale;
    return {cornerShrink * PHOTO_LEFT_EDGE_REACH, PHOTO_REST_HEIGHT * (screen.height - DESIGN_HEIGHT)};
}

std::vector<FlyingCoinPlan> ResultRules::planFlight(int amount)
{
    std::vector<FlyingCoinPlan> flight;
    if (amount <= 0)
        return flight;

    // The added 1 keeps a coin's value above 0 and the flight at 30 coins or fewer: 29 gives 29
    // coins of 1, while 30 gives 15 coins of 2.
    const int coinValue = amount / COINS_PER_FLIGHT + 1;
    // More coins follow each other more closely. An amount of 100 makes 25 coins of 4, spaced 0.04
    // seconds apart; the gap stays above 0.038.
    const float spacing = 0.05f - 0.04f * static_cast<float>(amount) / (static_cast<float>(coinValue) * 100);
    // The last coin carries what is left, so the values add up to the amount: 31 is fifteen coins
    // of 2 and one of 1.
    for (int left = amount; left > 0; left -= coinValue)
        flight.push_back({std::min(coinValue, left), FIRST_COIN_DELAY + static_cast<float>(flight.size()) * spacing});
    return flight;
}
