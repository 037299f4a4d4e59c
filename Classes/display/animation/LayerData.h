#pragma once

#include "display/animation/FrameData.h"

#include <string>
#include <vector>

class AnimationData;

/// One skin of a layer: the picture it shows and where that picture is held.
struct ClipData {
    std::string frameName;
    float anchorX = 0.f;
    float anchorY = 0.f; ///< From the picture's bottom, as the engine counts it.
    std::string label;
};

/// One layer of an animation: the skins it can wear and where it is in every frame.
struct LayerData {
    std::vector<FrameData> frames;
    std::vector<ClipData> clips;
    std::vector<const LayerData*> connectedLayers; ///< Layers to blend toward when this one vanishes.
    std::string name;
    std::string flashName; ///< The name by which code addresses the layer.
    bool isMark = false;
    const AnimationData* animation = nullptr;

    /// The clip of a skin, or the last clip for a skin beyond them. None for a layer without pictures.
    [[nodiscard]] const ClipData* getClipData(int skin) const;

    /// A frame, or the empty one when the layer does not have that many.
    [[nodiscard]] const FrameData& getFrame(int index) const;

    /// A copy with cloned frames and no connections.
    [[nodiscard]] LayerData clone() const;
};
