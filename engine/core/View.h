#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// Maps design units onto the window's pixels. The design size is fixed at launch; a window
/// that is resized afterwards shows the same picture, scaled and letterboxed.
class View {
public:
    explicit View(PixelSize frameSize);

    /// Makes the screen `designWidth` units wide; its height follows the frame's aspect.
    void setFixedDesignWidth(float designWidth);
    void setFrameSize(PixelSize frameSize);

    /// Picture pixels per design unit in the chosen art set.
    void setContentScaleFactor(float factor) { m_contentScaleFactor = factor; }
    [[nodiscard]] float getContentScaleFactor() const { return m_contentScaleFactor; }

    [[nodiscard]] PixelSize getFrameSize() const { return m_frameSize; }
    /// The screen in design units.
    [[nodiscard]] Size getSize() const { return m_size; }
    /// The part of the frame that shows the screen.
    [[nodiscard]] PixelRect getViewport() const;
    [[nodiscard]] float getPixelsPerUnit() const;

    /// From a frame pixel, counted from the top left, to design units.
    [[nodiscard]] Vec2 toDesign(Vec2 pixel) const;

private:
    PixelSize m_frameSize;
    Size m_size;
    float m_contentScaleFactor = 1;
};

} // namespace engine
