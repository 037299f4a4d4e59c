/*
 * Keeps the design size and the frame size, and derives from them the scale, the centred viewport
 * and the way back from pixels to design units.
 */
#include "engine/core/View.h"

#include <algorithm>

namespace engine {

View::View(PixelSize frameSize) : m_frameSize(frameSize), m_size(frameSize.toSize()) {}

void View::setFixedDesignWidth(float designWidth)
{
    const Size frame = m_frameSize.toSize();
    m_size = {designWidth, designWidth * frame.height / frame.width};
}

void View::setFrameSize(PixelSize frameSize)
{
    // At least one pixel each way, because a zero side would make the scale zero, and toDesign
    // divides by it.
    m_frameSize = {std::max(frameSize.width, 1), std::max(frameSize.height, 1)};
}

float View::getPixelsPerUnit() const
{
    const Size frame = m_frameSize.toSize();
    // The smaller ratio shows the whole screen: 320 x 480 units in a 1000 x 960 frame give
    // min(3.125, 2) = 2, so the viewport is 640 x 960 at x = 180.
    return std::min(frame.width / m_size.width, frame.height / m_size.height);
}

PixelRect View::getViewport() const
{
    const Size shown = m_size * getPixelsPerUnit();
    const auto width = static_cast<int>(std::lround(shown.width));
    const auto height = static_cast<int>(std::lround(shown.height));
    return {(m_frameSize.width - width) / 2, (m_frameSize.height - height) / 2, width, height};
}

Vec2 View::toDesign(Vec2 pixel) const
{
    const PixelRect viewport = getViewport();
    // Pixels count down from the top but design units count up, so y is measured from the
    // viewport's lower edge.
    const Vec2 bottomLeft{static_cast<float>(viewport.x), static_cast<float>(viewport.y + viewport.height)};
    return Vec2{pixel.x - bottomLeft.x, bottomLeft.y - pixel.y} / getPixelsPerUnit();
}

} // namespace engine
