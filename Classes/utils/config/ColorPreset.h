#pragma once

#include "display/TintData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

/// The colour correction of one atlas. Every number runs from -1 to 1, and all zeros leave the picture as it is.
struct ColorLayerPreset {
    /// Master, red, yellow, green, cyan, blue, magenta.
    static constexpr std::size_t CHANNEL_COUNT = 7;
    using Channels = std::array<float, CHANNEL_COUNT>;
    /// How far red, green and blue are pushed.
    using Shift = std::array<float, 3>;

    bool enabled = true;
    float brightness = 0.f;
    float contrast = 0.f;
    Channels hue{}; ///< 1 is half a turn of the colour wheel.
    Channels saturation{};
    Channels lightness{};
    float overlap = 0.f;
    Shift shadows{};
    Shift midtones{};
    Shift highlights{};
    std::array<std::uint8_t, 3> tint{};
};

/// One named colour mood of a season. A plain value: a copy outlives the document that it came from.
struct ColorLevelPreset {
    bool colored = false; ///< False when the atlases are shown as drawn.
    ColorLayerPreset main;
    ColorLayerPreset mainGradient;
    ColorLayerPreset game;
    ColorLayerPreset gameGradient;
    ColorLayerPreset noColor;
    TintData tint;
    std::string name;
};
