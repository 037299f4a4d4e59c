#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <chrono>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class Sprite;
} // namespace engine

/// What the whole game shares: the screen's measures, slow motion, chance, the wall clock and small helpers.
/// Main thread only.
namespace GameUtils {

inline constexpr float RETINA_WIDTH = 1536.f;
inline constexpr float DEG_TO_RAD = 0.017453292f;
inline constexpr float GRAVITY = -2808.f; ///< Design units per second squared.
inline constexpr float DESIGN_FPS = 60.f;

// The screen in design units, set when the root scene is made.
inline float screenWidth = 0.f;
inline float screenHeight = 0.f;
inline float screenFactor = 0.f;     ///< The height over 960.
inline float screenIpadFactor = 0.f; ///< The height over 1024.
inline bool isInitialized = false;

/// Whether the screen is the 640 by 960 design units for which the layouts' figures were made. On another shape a few
/// elements stand elsewhere, where the figures alone would let them leave the screen or cover a text or a button.
[[nodiscard]] inline bool isDesignShape()
{
    return std::abs(screenFactor - 1.f) < 1e-3f;
}

// The art set, chosen at launch.
inline std::string& assetPath = *new std::string;
inline engine::Size ART_SIZE;
inline float RETINA_SCALE_FACTOR = 0.f;
inline float CONTENT_RETINA_SCALE_FACTOR = 0.f; ///< Design units for each unit of an animation file.

/// Frame steps are divided by this, so values above 1 slow the game down.
inline float slowMoFactor = 1.f;

// Time

/// An empty clock means the system's.
void setClock(std::function<std::chrono::milliseconds()> clock);
/// Whole seconds since the Unix epoch.
[[nodiscard]] std::int64_t getCurrentTime();
[[nodiscard]] std::int64_t getCurrentTimeMs();

// Chance. There are two sources: the uniform generator, and the integer draws that every run seeds afresh.

inline std::mt19937 randomGenerator;

/// Seeds both sources; from the system's random device and the clock when no seed is given.
void initRandom(std::optional<std::uint32_t> seed);
/// Seeds the integer draws again: from the clock, or from numbers of the fixed seed's own in a game started with one.
/// The uniform draws go on as they were.
void seedDraws();
/// The next integer draw, from 0 to 2^31 - 1.
[[nodiscard]] long draw();
/// The next integer draw modulo `count`; 0 when `count` is not positive.
[[nodiscard]] int drawModulo(long long count);
/// Uniform in [0, 1).
[[nodiscard]] float random();
/// From the smaller bound up to, but not including, the larger.
[[nodiscard]] int between(int a, int b);
[[nodiscard]] bool randomBool();
[[nodiscard]] int randomSign();

/// Swaps each element from the second on with one drawn from those up to it.
template <typename List>
void shuffle(List& list)
{
    for (long long i = 1; i < std::ssize(list); ++i)
        std::swap(list[i], list[drawModulo(i + 1)]);
}

// Text

/// The shared stream, emptied. Take the text out before anything else can ask for it.
[[nodiscard]] std::ostringstream& getTextToStringStream();
void resetStream();

template <std::integral Integer>
[[nodiscard]] std::string to_string(Integer number)
{
    return std::to_string(number);
}

/// A trailing delimiter adds no empty piece, and an empty text has no pieces.
[[nodiscard]] std::vector<std::string> split(std::string_view text, char delimiter);
/// Appends the same pieces to `out`.
void split(std::string_view text, char delimiter, std::vector<std::string>& out);
/// The last piece is always added, even when empty. An empty delimiter gives no pieces.
[[nodiscard]] std::vector<std::string> explode(std::string_view delimiter, std::string_view text);
/// The decimal number that the text starts with, after any blanks, held within the type's range; 0 when there is none.
[[nodiscard]] int parseInt(std::string_view text);
[[nodiscard]] std::int64_t parseInt64(std::string_view text);

// Sprites

/// Stays empty when no loaded atlas has the frame.
[[nodiscard]] engine::Sprite* createSprite(std::string_view frameName);
/// Takes a node out of its parent, or empties it when it has none. Null is ignored.
void destroySprite(engine::Node* node);

/// The same for a node that the caller kept; the handle is empty afterwards.
template <typename T>
void destroySprite(engine::Ref<T>& node)
{
    destroySprite(node.get());
    node.reset();
}

/// Makes the sprites of a subtree add their light to the background: fully with `plainAdd`, and otherwise less where
/// it is already bright. The nodes in `skipList` are passed over with all their descendants.
void setRecursiveAddBlending(engine::Node* node, bool includeSelf = true, std::span<engine::Node* const> skipList = {},
                             bool plainAdd = false);
void setRecursiveUsualBlending(engine::Node* node, bool includeSelf = true);
/// Does nothing: the renderer has no overlay blending, and such layers are drawn as usual.
inline void setRecursiveOverlayBlending(engine::Node* /*node*/) {}

// Numbers

/// The whole part of a number, held within the range of int; 0 for NaN. For numbers that the configuration sets.
[[nodiscard]] int wholePart(double number);

// Geometry

/// From the running level's space to the screen's.
[[nodiscard]] engine::Vec2 gameLocalToGlobal(engine::Vec2 point);
/// The distance from a point to the segment between `a` and `b`.
[[nodiscard]] float distanceToLine(engine::Vec2 point, engine::Vec2 a, engine::Vec2 b);
/// Counter-clockwise, in place.
void rotatePoint(engine::Vec2& point, float degrees);
/// Turns from `a` towards `b` the short way round; the result lies in [0, 360].
[[nodiscard]] float lerpAngle(float a, float b, float t);

/// -1 when the item is not in the list.
template <typename List, typename Item>
[[nodiscard]] int indexOf(const List& list, const Item& item)
{
    for (int i = 0; i < std::ssize(list); ++i) {
        if (list[i] == item)
            return i;
    }
    return -1;
}

} // namespace GameUtils
