/*
 * Draws one sprite frame as nine quads. Both the picture and the content size are cut into a grid
 * of three by three, and each cell of the first is stretched onto the same cell of the second.
 * Both grids ask for the same corner size, so corners keep their shape while the box has room for
 * them.
 */
#include "engine/scene/NineSlice.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

#include <algorithm>

namespace engine {

namespace {

/// Where the three slices of one axis begin and end.
using Cuts = std::array<float, 4>;

Cuts cutsOf(float length, float corner)
{
    // With a corner of 10, a length of 100 is cut at 0, 10, 90, 100. A length of 12 limits the
    // corner to 6 and is cut at 0, 6, 6, 12, which leaves the middle empty.
    corner = std::min(corner, length / 2);
    return {0, corner, length - corner, length};
}

Rect cell(const Cuts& columns, const Cuts& rows, std::size_t column, std::size_t row)
{
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

} // namespace

NineSlice::NineSlice(std::string_view frameName, Size size) : Sprite(frameName)
{
    setContentSize(size);
}

void NineSlice::draw(Renderer& renderer, const DrawState& state)
{
    const SpriteFrame* frame = getSpriteFrame();
    if (!frame || !renderer.isSeen())
        return;

    const Size picture = frame->getSize();
    const Size corner = picture / 3;
    const Cuts sourceColumns = cutsOf(picture.width, corner.width);
    const Cuts sourceRows = cutsOf(picture.height, corner.height);
    const Cuts columns = cutsOf(getContentSize().width, corner.width);
    const Cuts rows = cutsOf(getContentSize().height, corner.height);

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Patch patch =
                frame->stretch(cell(sourceColumns, sourceRows, column, row), cell(columns, rows, column, row));
            renderer.addQuad(getMaterial(), patch, state.transform, state.color);
        }
    }
}

} // namespace engine
