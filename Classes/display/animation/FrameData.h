#pragma once

/// One layer's state in one frame of an animation. Positions are in design units with y pointing down.
struct FrameData {
    bool hasSkew = false; ///< The skews are used in place of the rotation.
    bool visible = false;
    float alpha = 0.f; ///< Percent.
    float rotation = 0.f;
    float x = 0.f;
    float y = 0.f;
    float scaleX = 0.f;
    float scaleY = 0.f;
    float skewX = 0.f;
    float skewY = 0.f;
    bool noInterpolation = false;      ///< Never blend from this frame toward the next.
    bool noAngleInterpolation = false; ///< Blend everything but the rotation and the skews.

    /// The frame in which a layer is absent.
    [[nodiscard]] static const FrameData& getEmpty();

    /// Whether either skew is large enough to matter.
    [[nodiscard]] bool isSkewed() const;

    /// The angle of each axis: its skew in a skewed frame, else the rotation.
    [[nodiscard]] float getSkewX() const { return isSkewed() ? skewX : rotation; }
    [[nodiscard]] float getSkewY() const { return isSkewed() ? skewY : rotation; }

    /// The numbers and the visibility, without the interpolation flags.
    [[nodiscard]] FrameData clone() const;

    bool operator==(const FrameData&) const = default;
};
