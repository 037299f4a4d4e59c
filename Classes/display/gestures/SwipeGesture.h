#pragma once

#include "engine/core/Geometry.h"

/// A finished stroke of the finger. The character does not wait for one: it acts on the samples of a drag.
struct SwipeGesture {
    engine::Vec2 start;
    engine::Vec2 end;
};
