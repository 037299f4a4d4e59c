#include "objects/level/CollectableDraw.h"

#include <numeric>

namespace {

bool takesPart(CollectableType type, bool luck, bool itemsWanted)
{
    switch (type) {
    case CollectableType::ScorePotion:
    case CollectableType::ShieldPotion: return luck;
    case CollectableType::Coin: return true;
    case CollectableType::SeasonItem: return itemsWanted;
    default: return false;
    }
}

} // namespace

CollectableType drawCollectableType(const CollectablesConfig::Weights& runningSums, bool luck, bool itemsWanted,
                                    float chance)
{
    std::array<float, COLLECTABLE_TYPE_COUNT> weights{};
    for (int i = 0; i < COLLECTABLE_TYPE_COUNT; ++i) {
        const float weight = runningSums[i] - (i > 0 ? runningSums[i - 1] : 0.f);
        if (weight > 0 && takesPart(static_cast<CollectableType>(i), luck, itemsWanted))
            weights[i] = weight;
    }

    float left = chance * std::accumulate(weights.begin(), weights.end(), 0.f);
    for (int i = 0; i < COLLECTABLE_TYPE_COUNT; ++i) {
        if (left < weights[i])
            return static_cast<CollectableType>(i);
        left -= weights[i];
    }
    return CollectableType::Coin;
}
