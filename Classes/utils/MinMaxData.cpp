/*
 * Draws a uniform number from a range, sorting the bounds first so that a downward range works
 * too.
 */
#include "utils/MinMaxData.h"

#include "utils/GameUtils.h"

#include <algorithm>

float MinMaxData::getValue() const
{
    const auto [low, high] = std::minmax(min, max);
    return low + GameUtils::random() * (high - low);
}
