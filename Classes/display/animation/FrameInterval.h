#pragma once

/// A range of an animation's frames, both ends included.
struct FrameInterval {
    unsigned first = 0;
    unsigned last = 0;
};
