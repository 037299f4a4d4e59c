#pragma once

#include "engine/core/Geometry.h"
#include "utils/SheepId.h"

/// A hit of the character on a wall, an obstacle or a seasonal item.
struct HitSplash {
    engine::Vec2 position;
    SheepId character = 0;
    int obstacleVariant = -1;
    int hurtCount = 0;     ///< A battered character bleeds more.
    bool weak = false;     ///< An idle swipe, or a dead character's later bounces.
    bool dodged = false;   ///< The swipe answered a warning.
    bool seasonal = false; ///< A seasonal item bursts into its own particles.
};

/// Throws the hit's debris into the level, and shows its blood unless the player has switched that off.
void throwHitSplash(const HitSplash& hit);
