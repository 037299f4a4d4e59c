#pragma once

#include "engine/scene/Node.h"

class SpeedGestureRecognizer;

/// The place in the scene for the finger's path during a drag.
class FingerTrail : public engine::Node {
public:
    [[nodiscard]] static FingerTrail* create() { return engine::make<FingerTrail>(); }

    /// Does nothing: the game shows no trail.
    void processGesture(const SpeedGestureRecognizer* /*recognizer*/, float /*dt*/) {}
};
