#pragma once

#include "engine/core/Geometry.h"

class LevelScene;
struct CollectData;

/// Hands the player's taps and drags to those of the level's Collectable objects that the finger comes near.
namespace FingerReach {

void offerTap(const LevelScene& level, engine::Vec2 location);
void offerDrag(const LevelScene& level, const CollectData& sample);

} // namespace FingerReach
