#include "utils/GameUtils.h"

#include "LevelScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

using namespace engine;

namespace {

/// The generator of lrand48(), with a state of the game's own that no library can disturb.
class IntegerDraws {
public:
    // The seed fills the upper 32 bits of a 48-bit state above a constant low part: seed 1 gives
    // 0x1330e.
    void seed(std::uint32_t value) { m_state = std::uint64_t{value} << 16 | 0x330e; }

    long next()
    {
        // The mask keeps 48 bits. The product may overflow 64 bits, but unsigned wrapping loses
        // only bits that the mask would drop anyway.
        m_state = (m_state * 0x5deece66dULL + 0xb) & ((1ULL << 48) - 1);
        // Dropping 17 of the 48 bits leaves 31, so the result is never negative, even where long
        // has 32 bits.
        return static_cast<long>(m_state >> 17);
    }

private:
    std::uint64_t m_state = 0;
};

// Allocated and never deleted, so it stays usable by code that runs while other static objects are
// being destroyed.
auto& wallClock = *new std::function<std::chrono::milliseconds()>;
IntegerDraws integerDraws;
bool seedIsFixed = false;
/// Stands in for the clock when the integer draws of a game with a fixed seed are seeded again. It is apart from the
/// uniform generator, whose numbers stay those that its seed gives.
std::mt19937 clockStandIn;
std::ostringstream& textStream = *new std::ostringstream;

// The skip list is compared with children only, so the starting node obeys `includeSelf` even if
// it is listed. Nodes that are not sprites keep their state, but their children are still visited.
void setRecursiveBlending(Node& node, bool includeSelf, std::span<Node* const> skipList, BlendFunc blend)
{
    if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && includeSelf)
        sprite->setBlendFunc(blend);
    for (const Ref<Node>& child : node.getChildren()) {
        if (GameUtils::indexOf(skipList, child.get()) < 0)
            setRecursiveBlending(*child, true, skipList, blend);
    }
}

} // namespace

namespace GameUtils {

void setClock(std::function<std::chrono::milliseconds()> clock)
{
    wallClock = std::move(clock);
}

std::int64_t getCurrentTime()
{
    return getCurrentTimeMs() / 1000;
}

std::int64_t getCurrentTimeMs()
{
    using namespace std::chrono;
    return (wallClock ? wallClock() : duration_cast<milliseconds>(system_clock::now().time_since_epoch())).count();
}

void initRandom(std::optional<std::uint32_t> seed)
{
    seedIsFixed = seed.has_value();
    randomGenerator.seed(seed ? *seed : std::random_device()());
    clockStandIn.seed(seed.value_or(0));
    seedDraws();
}

void seedDraws()
{
    integerDraws.seed(static_cast<std::uint32_t>(seedIsFixed ? clockStandIn() : getCurrentTime()));
}

long draw()
{
    return integerDraws.next();
}

int drawModulo(long long count)
{
    // A count that is not positive takes no draw, so the sequence does not advance.
    return count > 0 ? static_cast<int>(draw() % count) : 0;
}

float random()
{
    // As the standard uniform distribution of floats makes it: the number rounded to a float, then scaled. One so near
    // the top that it rounds up to 1 is held just below, so that the result stays under 1.
    const float number = static_cast<float>(randomGenerator()) * 0x1p-32f;
    return number < 1.f ? number : std::nextafter(1.f, 0.f);
}

int between(int a, int b)
{
    const auto [low, high] = std::minmax(a, b);
    // For the bounds 5 and 2, a random number of 0.9 gives 2 + 2 = 4. Equal bounds give that
    // bound.
    return low + static_cast<int>(random() * static_cast<float>(high - low));
}

bool randomBool()
{
    return random() >= 0.5f;
}

int randomSign()
{
    return randomBool() ? 1 : -1;
}

std::ostringstream& getTextToStringStream()
{
    resetStream();
    return textStream;
}

void resetStream()
{
    // Assigning a new stream also resets format flags, precision and error state, which emptying
    // the text alone would leave behind.
    textStream = {};
}

std::vector<std::string> split(std::string_view text, char delimiter)
{
    std::vector<std::string> pieces;
    split(text, delimiter, pieces);
    return pieces;
}

void split(std::string_view text, char delimiter, std::vector<std::string>& out)
{
    for (std::size_t start = 0; start < text.size();) {
        // Without a further delimiter the end is the text's size, and `start` then passes it and
        // ends the loop. The text "a,,b," gives "a", "" and "b".
        const std::size_t end = std::min(text.find(delimiter, start), text.size());
        out.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> explode(std::string_view delimiter, std::string_view text)
{
    std::vector<std::string> pieces;
    // An empty delimiter would be found at position 0 again and again without shortening the text,
    // so the loop below would never end.
    if (delimiter.empty())
        return pieces;

    for (std::size_t end = text.find(delimiter); end != std::string_view::npos; end = text.find(delimiter)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

int parseInt(std::string_view text)
{
    using Limits = std::numeric_limits<int>;
    // Parsed in 64 bits first, so that "3000000000" becomes the largest int instead of wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(parseInt64(text), Limits::min(), Limits::max()));
}

std::int64_t parseInt64(std::string_view text)
{
    // For a text of blanks only, the search returns npos, and the minimum turns that into removing
    // the whole text.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // std::from_chars accepts a minus sign but no plus sign.
    if (text.starts_with('+'))
        text.remove_prefix(1);

    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t value = 0;
    // On failure from_chars leaves `value` alone: a text without digits gives 0, and for a number
    // out of range the sign picks the limit.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? Limits::min() : Limits::max();
    return value;
}

Sprite* createSprite(std::string_view frameName)
{
    Sprite* sprite = Sprite::create();
    sprite->setSpriteFrame(spriteFrames().get(frameName));
    return sprite;
}

void destroySprite(Node* node)
{
    if (!node)
        return;
    if (node->getParent())
        node->removeFromParent();
    else
        node->removeAllChildren();
}

void setRecursiveAddBlending(Node* node, bool includeSelf, std::span<Node* const> skipList, bool plainAdd)
{
    if (node)
        setRecursiveBlending(*node, includeSelf, skipList, plainAdd ? BlendFunc::ADDITIVE : BlendFunc::SCREEN);
}

void setRecursiveUsualBlending(Node* node, bool includeSelf)
{
    if (node)
        setRecursiveBlending(*node, includeSelf, {}, BlendFunc::NORMAL);
}

Vec2 gameLocalToGlobal(Vec2 point)
{
    const LevelScene* level = LevelScene::instance;
    return check(level != nullptr) ? point * level->getScale() + level->getPosition() : point;
}

int wholePart(double number)
{
    using Limits = std::numeric_limits<int>;
    // Converting a double outside int's range is undefined, hence the clamp before the cast. NaN
    // would pass through the clamp, so it is handled first.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

float distanceToLine(Vec2 point, Vec2 a, Vec2 b)
{
    const Vec2 line = b - a;
    const float squaredLength = line.x * line.x + line.y * line.y;
    // When the ends nearly coincide, the division below would be by almost zero, so the segment
    // counts as the point `a`.
    if (squaredLength < 1e-10f)
        return point.distanceTo(a);

    const Vec2 offset = point - a;
    // For the segment from (0, 0) to (10, 0) and the point (13, 4), 1.3 is clamped to 1, so the
    // distance is measured to the end and is 5.
    const float along = std::clamp((offset.x * line.x + offset.y * line.y) / squaredLength, 0.f, 1.f);
    return point.distanceTo(a + line * along);
}

void rotatePoint(Vec2& point, float degrees)
{
    const float sine = std::sin(degrees * DEG_TO_RAD);
    const float cosine = std::cos(degrees * DEG_TO_RAD);
    point = {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

float lerpAngle(float a, float b, float t)
{
    // Raises the smaller angle by one turn, which gives the short way for angles up to 540 degrees
    // apart. From 350 to 10 with `t` at 0.75, `b` becomes 370, the angle 365 and the result 5.
    if (std::abs(b - a) > 180.f)
        (a < b ? a : b) += 360.f;

    const float angle = a + (b - a) * t;
    // Rounding up and taking one off keeps whole turns at 360: 720 gives 360, not 0.
    if (angle > 360.f)
        return angle - 360.f * (std::ceil(angle / 360.f) - 1.f);
    return angle < 0.f ? angle - 360.f * std::floor(angle / 360.f) : angle;
}

} // namespace GameUtils
