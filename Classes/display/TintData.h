#pragma once

/// A colour to move a picture toward (channels 0 to 255) and how far to move it (p, 0 to 1).
struct TintData {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float p = 0.f;

    bool operator==(const TintData&) const = default;
};
