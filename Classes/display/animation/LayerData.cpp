/*
 * Looks up a layer's skins and frames with out-of-range indices tolerated, and copies layers.
 */
#include "display/animation/LayerData.h"

#include <algorithm>

const ClipData* LayerData::getClipData(int skin) const
{
    if (name == "none" || clips.empty() || skin < 0)
        return nullptr;
    // With three clips, skin 5 gives index 2. The empty check above keeps size() - 1 from
    // wrapping.
    return &clips[std::min(static_cast<size_t>(skin), clips.size() - 1)];
}

const FrameData& LayerData::getFrame(int index) const
{
    return index >= 0 && index < std::ssize(frames) ? frames[index] : FrameData::getEmpty();
}

LayerData LayerData::clone() const
{
    LayerData copy = *this;
    // The connections point at layers of the source's animation, so a copy must not carry them
    // along.
    copy.connectedLayers.clear();
    for (FrameData& frame : copy.frames)
        frame = frame.clone();
    return copy;
}
