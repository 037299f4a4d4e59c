#pragma once

/// One sample of the finger, as the level and the open screens receive it: a moment of a drag, or a tap.
struct CollectData {
    bool swipe = false;           ///< The drag has passed the threshold at some point; always set for a tap.
    bool beyondThreshold = false; ///< It is past the threshold right now.
    float heading = 0.f;          ///< Degrees: 0 is up, 90 is right.
    float travel = 0.f;           ///< Horizontal distance from the start.
    bool tap = false;
    int gestureId = 0; ///< The same for every sample of one drag, so that a receiver can act once.
    float startX = 0.f;
    float startY = 0.f;
};
