#pragma once

#include "display/animation/LayerData.h"

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct MinMaxData;

/// A described animation: layers of pictures, each with a state for every frame. It holds no playback state, so any
/// number of AnimatedNodes share one. Its layers point back at it, which is why it stays where it was made.
class AnimationData {
public:
    explicit AnimationData(std::string name, bool skew = false) : name(std::move(name)), skew(skew) {}
    AnimationData(const AnimationData&) = delete;
    AnimationData& operator=(const AnimationData&) = delete;

    /// Appends a layer. It takes its flash name over from an earlier layer.
    LayerData& addLayer(LayerData layer);

    /// In drawing order, the lowest first.
    [[nodiscard]] const std::deque<LayerData>& getLayers() const { return m_layers; }
    [[nodiscard]] int getLayerCount() const { return static_cast<int>(m_layers.size()); }
    [[nodiscard]] const LayerData& getLayer(int index) const { return m_layers.at(index); }

    /// The index of a layer; 0 for an unknown name, which is reported once.
    [[nodiscard]] int getLayerByFlashName(std::string_view flashName) const;
    [[nodiscard]] bool hasLayer(std::string_view flashName) const { return m_layerByFlashName.contains(flashName); }

    /// The length of the longest layer.
    [[nodiscard]] int getFrameCount() const;

    /// Gives a layer the skins of the source's layer of the same flash name.
    void copyClipData(std::string_view flashName, const AnimationData& source);

    /// Pads the shorter layers with empty frames.
    void makeTheSameAmountOfFramesInAllLayers();

    /// Multiplies every position by the factor and sets every scale.
    void setScale(float positionFactor, float scale);
    void shift(float dx, float dy);

    /// Puts an average frame between every two frames, `power` times over.
    void interpolateFrames(int power);

    void disableInterpolation(std::string_view flashName, int frame, bool noInterpolation, bool noAngleInterpolation);
    void disableInterpolation(std::string_view flashName, const std::vector<int>& frames, bool noInterpolation,
                              bool noAngleInterpolation);
    /// A negative maximum means the last frame.
    void disableInterpolation(std::string_view flashName, const MinMaxData& range, bool noInterpolation,
                              bool noAngleInterpolation);

    /// Makes the destination layer move as the source does.
    void cloneLayer(std::string_view source, std::string_view destination);

    /// Appends the other animation's frames, layer by layer.
    void joinWithAnimation(const AnimationData& other);

    /// Lets each of these layers blend toward another of them in the frame before it vanishes.
    void connectLayers(const std::vector<std::string>& flashNames);

    std::string name;
    bool skew;
    float frameDelay = -1.f; ///< Seconds; when positive it overrides the delay that a node asks for.
    int frameFactor = 1;     ///< How many stored frames make one frame of the description.
    bool additiveBlending = false;
    bool overlayBlending = false;
    std::optional<FrameData> rootFrame; ///< Applied to the playing node itself.
    std::vector<const AnimationData*> childAnimations;

private:
    LayerData& layerNamed(std::string_view flashName) { return m_layers.at(getLayerByFlashName(flashName)); }

    std::deque<LayerData> m_layers;
    std::map<std::string, int, std::less<>> m_layerByFlashName;
    mutable std::set<std::string> m_unknownFlashNames;
};
