#pragma once

#include "engine/scene/Sprite.h"
#include "utils/GameUtils.h"

#include <string>

/// The ten pictures of loose stones: numbers 1 to 4 are small, the rest big.
namespace Stones {

/// Their centre of mass, around which they turn.
inline constexpr engine::Vec2 ROCK_ANCHOR{0.4740991f, 0.4292857f};

[[nodiscard]] inline engine::Sprite* create(int number)
{
    engine::Sprite* stone = engine::Sprite::create("small rock000" + std::to_string(number) + ".png");
    stone->setAnchorPoint(ROCK_ANCHOR);
    return stone;
}

[[nodiscard]] inline bool drawBig()
{
    return GameUtils::random() < 0.15f;
}

[[nodiscard]] inline engine::Sprite* createAny(bool big)
{
    return create(big ? GameUtils::drawModulo(6) + 5 : GameUtils::drawModulo(4) + 1);
}

} // namespace Stones
