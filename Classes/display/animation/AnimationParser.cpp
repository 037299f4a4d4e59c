/*
 * Turns an XML description into an AnimationData. The root element gives the name and the skew
 * setting, each "l" element becomes a layer, and inside it the "d" elements become skins and the
 * "f" elements frames. Attribute text is copied or converted to numbers on the way, so the result
 * does not depend on the XML document, which dies with the call. Structural faults throw, while
 * absent attributes mostly fall back to defaults.
 */
#include "display/animation/AnimationParser.h"

#include "display/animation/AnimationData.h"

#include <tinyxml2.h>

#include <algorithm>

using tinyxml2::XMLElement;

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string textOf(const XMLElement& element, const char* attribute)
{
    const char* text = element.Attribute(attribute);
    return text ? text : "";
}

float numberOf(const XMLElement& element, const char* attribute)
{
    return AnimationParser::readNumber(element.Attribute(attribute));
}

ClipData readClip(const XMLElement& element)
{
    const std::string path = textOf(element, "name");
    // Keeps what follows the last slash: "a/b/c" gives "c". Without a slash rfind returns npos,
    // which wraps to 0 when 1 is added, so the whole path is kept.
    return {.frameName = path.substr(path.rfind('/') + 1),
            .anchorX = numberOf(element, "anchorX"),
            .anchorY = 1.f - numberOf(element, "anchorY"),
            .label = textOf(element, "label")};
}

FrameData readFrame(const XMLElement& element, bool skew, float scale)
{
    // A frame without "v" is visible. One whose "v" is false, or cannot be read as a boolean,
    // becomes the empty frame and its other attributes are ignored.
    if (element.Attribute("v") && !element.BoolAttribute("v"))
        return FrameData::getEmpty();

    // Only the alpha has a default other than 0, so a visible frame has to state its scales. The
    // factor applies to the position alone.
    FrameData frame{.visible = true,
                    .alpha = element.Attribute("a") ? numberOf(element, "a") : 100.f,
                    .rotation = numberOf(element, "r"),
                    .x = numberOf(element, "x") * scale,
                    .y = numberOf(element, "y") * scale,
                    .scaleX = numberOf(element, "scX"),
                    .scaleY = numberOf(element, "scY")};
    if (skew) {
        frame.skewX = numberOf(element, "skX");
        frame.skewY = numberOf(element, "skY");
        // Even in a skewed animation, a frame with negligible skews goes by its rotation.
        frame.hasSkew = frame.isSkewed();
    }
    return frame;
}

LayerData readLayer(const XMLElement& element, bool skew, int emptyFrames, float scale)
{
    LayerData layer{.name = textOf(element, "name"),
                    .flashName = textOf(element, "flashName"),
                    .isMark = element.Attribute("isMark") != nullptr};
    for (const XMLElement* clip = element.FirstChildElement("d"); clip; clip = clip->NextSiblingElement("d"))
        layer.clips.push_back(readClip(*clip));

    // The clamp matters because a negative count would turn into a huge unsigned size.
    layer.frames.assign(std::max(emptyFrames, 0), FrameData::getEmpty());
    for (const XMLElement* frame = element.FirstChildElement("f"); frame; frame = frame->NextSiblingElement("f"))
        layer.frames.push_back(readFrame(*frame, skew, scale));
    return layer;
}

} // namespace

// Understands an optional minus, digits and one point, whatever the locale. "-12.5" gathers 12,
// then 5 over 10, and negates the sum; "1e3" stops at the letter and reads as 1.
float AnimationParser::readNumber(const char* text)
{
    if (!text)
        return 0.f;

    const bool negative = *text == '-';
    if (negative)
        ++text;

    double value = 0.0;
    for (; isDigit(*text); ++text)
        value = value * 10.0 + (*text - '0');

    if (*text == '.') {
        double fraction = 0.0;
        double divisor = 1.0;
        for (++text; isDigit(*text); ++text) {
            fraction = fraction * 10.0 + (*text - '0');
            divisor *= 10.0;
        }
        value += fraction / divisor;
    }
    return static_cast<float>(negative ? -value : value);
}

std::unique_ptr<AnimationData> AnimationParser::parse(const std::string& fileName, std::string_view xml,
                                                      int emptyFrames, float scale)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS)
        throw AnimationError(fileName, "is not well formed (line " + std::to_string(document.ErrorLineNum()) + ")");

    const XMLElement* root = document.FirstChildElement("animation");
    if (!root)
        throw AnimationError(fileName, "has no <animation> element");

    auto animation = std::make_unique<AnimationData>(textOf(*root, "name"), textOf(*root, "skew") == "true");
    for (const XMLElement* layer = root->FirstChildElement("l"); layer; layer = layer->NextSiblingElement("l")) {
        if (!layer->Attribute("name"))
            throw AnimationError(fileName,
                                 "has a layer without a name (line " + std::to_string(layer->GetLineNum()) + ")");
        animation->addLayer(readLayer(*layer, animation->skew, emptyFrames, scale));
    }
    if (animation->getLayerCount() == 0)
        throw AnimationError(fileName, "has no layers");

    // Layers may list different numbers of frames, so they are evened out once all have been
    // added.
    animation->makeTheSameAmountOfFramesInAllLayers();
    return animation;
}
