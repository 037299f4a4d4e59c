#pragma once

#include "objects/collectables/CollectableType.h"
#include "utils/config/GameplayConfig.h"

/// Picks the kind of the next collectable for a `chance` from [0, 1). A kind's weight is the one at its own number
/// in the table. Only coins and, while `itemsWanted`, seasonal items take part; with `luck` the score and shield
/// potions do too. When none of those has any weight the kind is a coin.
[[nodiscard]] CollectableType drawCollectableType(const CollectablesConfig::Weights& runningSums, bool luck,
                                                  bool itemsWanted, float chance);
