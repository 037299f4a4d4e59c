/*
 * Words the range from the same constants that isPlayable() checks.
 */
#include "apps/common/WindowSize.h"

std::string WindowSize::rule()
{
    return "each side from " + std::to_string(SHORTEST_SIDE) + " to " + std::to_string(LONGEST_SIDE);
}
