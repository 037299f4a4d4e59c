/*
 * Shares out a layer's room by repeated weighted draws, then limits each claim to its pool.
 */
#include "display/gui/notifications/MessageBudget.h"

#include "utils/GameUtils.h"

#include <algorithm>

namespace {

std::size_t drawByWeight(const std::vector<MessageClaim>& claims, const std::vector<std::size_t>& eligible)
{
    float total = 0.f;
    for (const std::size_t i : eligible)
        total += claims[i].weight;

    // With weights 1 and 3, a random 0.5 draws 2: taking off 1 leaves 1, taking off 3 leaves -2,
    // so the second claim is chosen.
    float drawn = GameUtils::random() * total;
    for (const std::size_t i : eligible) {
        drawn -= claims[i].weight;
        if (drawn <= 0.f)
            return i;
    }
    return eligible.back(); // Rounding has left the draw just past the end.
}

} // namespace

std::vector<int> precalcMessages(const std::vector<MessageClaim>& claims, float room)
{
    std::vector<int> counts(claims.size());
    for (;;) {
        std::vector<std::size_t> eligible;
        for (std::size_t i = 0; i < claims.size(); ++i) {
            // A message exactly as high as the room left does not fit. The count is bounded by the
            // waiting records, so the loop ends even for a height of 0.
            if (claims[i].height < room && counts[i] < claims[i].waiting)
                eligible.push_back(i);
        }
        if (eligible.empty())
            break;

        const std::size_t chosen = drawByWeight(claims, eligible);
        ++counts[chosen];
        room -= claims[chosen].height;
    }

    for (std::size_t i = 0; i < claims.size(); ++i)
        counts[i] = std::min(counts[i], claims[i].poolSize);
    return counts;
}
