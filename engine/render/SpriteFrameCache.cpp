/*
 * Reads atlas property lists into named frames and remembers which list each came from. Adding an
 * atlas resolves its texture first, so a failure leaves the registered frames as they were.
 * Lookups hand out plain pointers, and the cache's own reference ends when a frame is removed or
 * replaced.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/core/View.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {

namespace {

Value readAtlas(std::string_view plistFile)
{
    // A file that cannot be read is parsed as empty text; callers detect failure by the result not
    // being a dictionary.
    return parsePropertyList(files().read(plistFile).value_or(""));
}

std::string textureFileIn(const Value& atlas, std::filesystem::path plistFile)
{
    const std::string& named = atlas["metadata"]["textureFileName"].asString();
    // A named picture is sought beside the list: "ui/main.plist" naming "a.png" gives "ui/a.png".
    return named.empty() ? plistFile.replace_extension(".png") : plistFile.replace_filename(named);
}

Ref<SpriteFrame> makeFrame(const std::string& name, const Value& entry, Texture* texture)
{
    // With a scale factor of 2 and a density of 1, a sourceWidth of 100 becomes 50 units.
    const float pixelsPerUnit = view().getContentScaleFactor() * entry["density"].asFloat(1);
    const auto units = [&](std::string_view key) { return entry[key].asFloat() / pixelsPerUnit; };

    const Rect pixels{entry["x"].asFloat(), entry["y"].asFloat(), entry["width"].asFloat(), entry["height"].asFloat()};
    const Size size{units("sourceWidth"), units("sourceHeight")};
    // The list measures offsetY from the top, while units count from the bottom. In a picture 50
    // high, a part 30 high with an offset of 5 starts at 50 - 5 - 30 = 15.
    const Rect stored{units("offsetX"), size.height - units("offsetY") - units("height"), units("width"),
                      units("height")};
    return Ref<SpriteFrame>::make(name, texture, pixels, size, stored);
}

} // namespace

bool SpriteFrameCache::addAtlas(std::string_view plistFile, Texture* texture)
{
    const Value atlas = readAtlas(plistFile);
    if (!atlas.isDictionary()) {
        reportMissingAsset("atlas", plistFile);
        return false;
    }
    if (!texture)
        texture = textures().load(textureFileIn(atlas, plistFile));
    if (!texture)
        return false;

    for (const auto& [name, entry] : atlas["frames"].asDictionary())
        m_frames.insert_or_assign(name, Entry{makeFrame(name, entry, texture), std::string(plistFile)});
    return true;
}

void SpriteFrameCache::removeAtlas(std::string_view plistFile)
{
    // Lists are matched by their exact text, so the path must be spelled as it was in addAtlas().
    std::erase_if(m_frames, [&](const auto& named) { return named.second.atlas == plistFile; });
}

bool SpriteFrameCache::hasAtlas(std::string_view plistFile) const
{
    // Judged by the frames left, so a list without any counts as not loaded.
    return std::ranges::any_of(m_frames, [&](const auto& named) { return named.second.atlas == plistFile; });
}

std::string SpriteFrameCache::textureFileOf(std::string_view plistFile)
{
    const Value atlas = readAtlas(plistFile);
    return atlas.isDictionary() ? textureFileIn(atlas, plistFile) : "";
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const
{
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.frame.get();
}

SpriteFrame* SpriteFrameCache::get(std::string_view name) const
{
    SpriteFrame* frame = find(name);
    if (!frame)
        reportMissingAsset("picture", name);
    return frame;
}

void SpriteFrameCache::remove(std::string_view name)
{
    m_frames.erase(std::string(name));
}

} // namespace engine
