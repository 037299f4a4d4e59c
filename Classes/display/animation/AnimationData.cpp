/*
 * Holds the frames and clips of an animation's layers and the operations that reshape them before
 * or between uses. Layers are stored in the order they are added, and a map from flash name to
 * index serves the operations that address one by name. Most edits change the stored frames in
 * place, so their order matters: padding, joining and interpolating alter the frame numbers or
 * counts that later calls work with. Connected layers refer to each other by pointer.
 */
#include "display/animation/AnimationData.h"

#include "engine/core/Log.h"
#include "utils/MinMaxData.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

FrameData average(const FrameData& a, const FrameData& b)
{
    // The result is visible only if both neighbours are, so a layer does not appear early or
    // linger. The interpolation flags are not carried over and keep their defaults.
    return {.hasSkew = a.hasSkew || b.hasSkew,
            .visible = a.visible && b.visible,
            .alpha = std::midpoint(a.alpha, b.alpha),
            .rotation = std::midpoint(a.rotation, b.rotation),
            .x = std::midpoint(a.x, b.x),
            .y = std::midpoint(a.y, b.y),
            .scaleX = std::midpoint(a.scaleX, b.scaleX),
            .scaleY = std::midpoint(a.scaleY, b.scaleY),
            .skewX = std::midpoint(a.skewX, b.skewX),
            .skewY = std::midpoint(a.skewY, b.skewY)};
}

std::vector<FrameData> withAveragesBetween(const std::vector<FrameData>& frames)
{
    std::vector<FrameData> result;
    for (const FrameData& frame : frames) {
        // At this point the last element is the preceding original frame. Positions 0, 10, 20
        // become 0, 5, 10, 15, 20: n frames turn into 2n - 1, and an empty list stays empty.
        if (!result.empty())
            result.push_back(average(result.back(), frame));
        result.push_back(frame);
    }
    return result;
}

} // namespace

LayerData& AnimationData::addLayer(LayerData layer)
{
    layer.animation = this;
    // The count before insertion is the new layer's index. If a flash name occurs twice, the later
    // layer takes over the name.
    m_layerByFlashName[layer.flashName] = getLayerCount();
    return m_layers.emplace_back(std::move(layer));
}

int AnimationData::getLayerByFlashName(std::string_view flashName) const
{
    if (const auto found = m_layerByFlashName.find(flashName); found != m_layerByFlashName.end())
        return found->second;
    // Remembers the name, so that a lookup repeated in each frame reports it just once.
    if (m_unknownFlashNames.emplace(flashName).second)
        engine::reportMissingAsset("layer", name + "/" + std::string(flashName));
    return 0;
}

int AnimationData::getFrameCount() const
{
    // Layers may differ in length, so the longest decides; without layers the result is 0.
    size_t longest = 0;
    for (const LayerData& layer : m_layers)
        longest = std::max(longest, layer.frames.size());
    return static_cast<int>(longest);
}

void AnimationData::copyClipData(std::string_view flashName, const AnimationData& source)
{
    layerNamed(flashName).clips = source.getLayer(source.getLayerByFlashName(flashName)).clips;
}

void AnimationData::makeTheSameAmountOfFramesInAllLayers()
{
    const int frameCount = getFrameCount();
    // Shorter layers are filled up with empty frames; nothing is cut, because the count is that of
    // the longest.
    for (LayerData& layer : m_layers)
        layer.frames.resize(frameCount, FrameData::getEmpty());
}

void AnimationData::setScale(float positionFactor, float scale)
{
    for (LayerData& layer : m_layers) {
        for (FrameData& frame : layer.frames) {
            // Positions are multiplied, while the scales are replaced. A second call therefore
            // moves the positions again but simply sets the scales anew.
            frame.x *= positionFactor;
            frame.y *= positionFactor;
            frame.scaleX = scale;
            frame.scaleY = scale;
        }
    }
}

void AnimationData::shift(float dx, float dy)
{
    for (LayerData& layer : m_layers) {
        for (FrameData& frame : layer.frames) {
            frame.x += dx;
            frame.y += dy;
        }
    }
}

void AnimationData::interpolateFrames(int power)
{
    // Counts the passes of this call only. A power of 2 gives a factor of 4 and takes a layer from
    // 3 frames to 5 and then to 9.
    frameFactor = 1;
    for (int pass = 0; pass < power; ++pass) {
        frameFactor *= 2;
        for (LayerData& layer : m_layers)
            layer.frames = withAveragesBetween(layer.frames);
    }
}

void AnimationData::disableInterpolation(std::string_view flashName, int frame, bool noInterpolation,
                                         bool noAngleInterpolation)
{
    std::vector<FrameData>& frames = layerNamed(flashName).frames;
    // Frames outside the layer are ignored, which lets the overloads pass lists and ranges that
    // exceed a short layer.
    if (frame < 0 || frame >= std::ssize(frames))
        return;
    frames[frame].noInterpolation = noInterpolation;
    frames[frame].noAngleInterpolation = noAngleInterpolation;
}

void AnimationData::disableInterpolation(std::string_view flashName, const std::vector<int>& frames,
                                         bool noInterpolation, bool noAngleInterpolation)
{
    for (const int frame : frames)
        disableInterpolation(flashName, frame, noInterpolation, noAngleInterpolation);
}

void AnimationData::disableInterpolation(std::string_view flashName, const MinMaxData& range, bool noInterpolation,
                                         bool noAngleInterpolation)
{
    // A negative maximum means up to the last frame of the longest layer. Both ends are included:
    // 2 to 4 covers three frames.
    const int last = range.max < 0.f ? getFrameCount() - 1 : static_cast<int>(std::lround(range.max));
    for (int frame = static_cast<int>(std::lround(range.min)); frame <= last; ++frame)
        disableInterpolation(flashName, frame, noInterpolation, noAngleInterpolation);
}

void AnimationData::cloneLayer(std::string_view source, std::string_view destination)
{
    // Only the frames are copied; the destination keeps its clips and flash name.
    layerNamed(destination).frames = layerNamed(source).frames;
}

void AnimationData::joinWithAnimation(const AnimationData& other)
{
    for (const LayerData& layer : other.m_layers) {
        // Layers that exist only in the other animation are dropped, and those that exist only
        // here get no longer, so lengths may differ afterwards.
        if (!hasLayer(layer.flashName))
            continue;
        const std::vector<FrameData> added = layer.frames; // The other animation may be this one.
        std::vector<FrameData>& frames = layerNamed(layer.flashName).frames;
        frames.insert(frames.end(), added.begin(), added.end());
    }
}

void AnimationData::connectLayers(const std::vector<std::string>& flashNames)
{
    for (const std::string& from : flashNames) {
        for (const std::string& to : flashNames) {
            // Every layer is linked to all the others in the order given, which is the order in
            // which a replacement for a hidden frame is sought. Repeating the call adds the links
            // again.
            if (from != to)
                layerNamed(from).connectedLayers.push_back(&layerNamed(to));
        }
    }
}
