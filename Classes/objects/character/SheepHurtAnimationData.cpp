/*
 * Turns a character's hurt file into layers of clips, one layer for each part and pass. The
 * constructor reads the XML and hands every "l" element to readLayer(), which hands every "d"
 * element that isn't blank to readClip(). Clips are stored from the bottom up, so a layer needs
 * only a count to tell those behind the part from those in front. A clip's group id comes from its
 * place in its layer, which ties together clips at the same place in different layers. SheepHurts
 * keeps pointers to the clips, so the layers must not change while it uses them.
 */
#include "objects/character/SheepHurtAnimationData.h"

#include "display/animation/AnimationParser.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "objects/character/SheepObject.h"
#include "utils/GameUtils.h"

#include <tinyxml2.h>

using tinyxml2::XMLElement;

namespace {

// Keeps the ids of the two passes apart for layers of up to ten clips: the third clip gets id 2 in
// the first pass and 12 in the second.
constexpr int GROUPS_PER_PASS = 10;

float readFloatAttribute(const XMLElement& element, const char* attribute)
{
    return AnimationParser::readNumber(element.Attribute(attribute));
}

std::string readText(const XMLElement& element, const char* attribute, const char* fallback = "")
{
    // Attribute() gives null for a missing attribute, and a string must not be built from null.
    const char* text = element.Attribute(attribute);
    return text ? text : fallback;
}

SheepHurtClipData readClip(const XMLElement& element, const SheepHurtLayerData& layer, int pass)
{
    const auto number = [&element](const char* attribute) { return readFloatAttribute(element, attribute); };
    // Only the part after the last slash is kept, so "hurts/scratch" gives "scratch". Without a
    // slash, rfind() gives npos, which wraps to 0 when 1 is added, and the whole name stays.
    const std::string path = readText(element, "name");
    // The vertical anchor is flipped, so 0.25 in the file becomes 0.75. The group id uses the
    // number of clips already stored, so each clip must be added to the layer before the next is
    // read.
    return {readText(element, "layer", "layer*1"),
            number("x"),
            number("y"),
            number("r"),
            number("sX"),
            number("sY"),
            path.substr(path.rfind('/') + 1),
            {number("anchorX"), 1.f - number("anchorY")},
            pass * GROUPS_PER_PASS + static_cast<int>(layer.clips.size()),
            layer.partName,
            element.IntAttribute("rating", 1),
            pass};
}

/// The file lists a part's hurts from the top down, with a blank where the part itself lies.
SheepHurtLayerData readLayer(const XMLElement& element, const std::string& partName, int pass)
{
    SheepHurtLayerData layer(readText(element, "name"), partName);
    bool behind = true;
    // Going backwards turns the file's order into bottom first. A file order of A, B, blank, C
    // gives the clips C, B, A with a behindCount of 1. Without a blank, all clips count as behind.
    for (const XMLElement* clip = element.LastChildElement("d"); clip; clip = clip->PreviousSiblingElement("d")) {
        // The blank takes no place in the list, so it doesn't shift the group ids of the clips
        // after it.
        if (clip->BoolAttribute("isBlank")) {
            behind = false;
            continue;
        }
        if (behind)
            ++layer.behindCount;
        layer.clips.push_back(readClip(*clip, layer, pass));
    }
    return layer;
}

} // namespace

SheepHurtClipData::SheepHurtClipData(std::string layerText, float x, float y, float r, float sX, float sY,
                                     std::string frameName, engine::Vec2 anchor, int groupId, std::string partName,
                                     int rating, int pass)
    : layerText(std::move(layerText)),
      rating(rating),
      x(x),
      y(y),
      r(r),
      sX(sX),
      sY(sY),
      pass(pass),
      frameName(std::move(frameName)),
      anchor(anchor),
      groupId(groupId),
      partName(std::move(partName))
{
    // Reads the member, since the parameter of the same name has been moved from. "layer*1" gives
    // type 1, and a text that doesn't split into exactly two pieces keeps the default of 1, which
    // is soft damage.
    if (const std::vector<std::string> pieces = GameUtils::split(this->layerText, '*'); pieces.size() == 2)
        type = GameUtils::parseInt(pieces[1]);
}

SheepHurtLayerData::SheepHurtLayerData(std::string name, std::string partName)
    : name(std::move(name)), partName(std::move(partName))
{}

SheepHurtAnimationData::SheepHurtAnimationData(SheepId id, const std::string& fileName)
{
    engine::log("creating hurts");
    engine::log("loading file");
    const std::optional<std::string> text = engine::files().read(fileName + ".xml");
    engine::log("end loading");
    if (!text) {
        engine::reportMissingAsset("hurts", fileName);
        return;
    }
    engine::log("size: %d", static_cast<int>(text->size()));

    engine::log("Parse");
    tinyxml2::XMLDocument document;
    document.Parse(text->data(), text->size());
    // Text that can't be parsed yields no such element, and the record then keeps its scale of 0.
    const XMLElement* root = document.FirstChildElement("animation");
    if (!root)
        return;

    engine::log("get name and scale");
    name = readText(*root, "name");
    scale = readFloatAttribute(*root, "scale");

    engine::log("parse loop");
    for (const XMLElement* layer = root->FirstChildElement("l"); layer; layer = layer->NextSiblingElement("l")) {
        const std::string partName = readText(*layer, "flashName");
        // Hurts that land at a random spot can be used twice without showing it.
        const int passes = SheepObject::layerNeedRandomLocation(id, partName) ? 2 : 1;
        // The second pass adds a layer of its own under the same part name instead of lengthening
        // the first, so the count of clips behind the part holds for each.
        for (int pass = 0; pass < passes; ++pass)
            layers.push_back(readLayer(*layer, partName, pass));
    }
}
