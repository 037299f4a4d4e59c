/*
 * Turns picture files into cached textures in two stages. The first reads, decodes and
 * premultiplies, on worker threads where that pays; the second collects the result and creates the
 * texture on the calling thread, which must have the GL context. m_unpacking holds results not yet
 * collected and m_textures the finished ones. prefetch() runs the first stage alone, loadAll()
 * both.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"

#include <future>

namespace engine {

namespace {

/// Safe on any thread.
std::optional<Image> unpack(const std::string& path)
{
    auto image = Image::decode(readFile(path).value_or(""));
    if (image)
        image->premultiplyAlpha();
    return image;
}

} // namespace

Texture* TextureCache::load(std::string_view file)
{
    loadAll({std::string(file)});
    return find(file);
}

void TextureCache::loadAll(const std::vector<std::string>& names)
{
    // A single file is deferred: it is unpacked inside get() on this thread, which saves starting
    // another.
    const std::launch policy = names.size() > 1 ? std::launch::async : std::launch::deferred;
    // Every file is started before the first wait, or they would be unpacked one after another.
    for (const std::string& name : names)
        startUnpacking(name, policy, true);
    for (const std::string& name : names)
        finishUnpacking(name);
}

void TextureCache::prefetch(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        startUnpacking(name, std::launch::async, false); // Loading reports what is missing.
}

void TextureCache::startUnpacking(const std::string& name, std::launch policy, bool reportMissing)
{
    if (find(name) || m_unpacking.contains(name))
        return;
    if (const auto path = files().find(name))
        m_unpacking.emplace(name, std::async(policy, unpack, *path));
    else if (reportMissing)
        reportMissingAsset("picture", name);
}

void TextureCache::finishUnpacking(const std::string& name)
{
    // Extracting drops the entry even if decoding fails, so a later load tries again. A name
    // listed twice finds nothing the second time.
    auto unpacking = m_unpacking.extract(name);
    if (unpacking.empty() || find(name))
        return;
    if (const auto image = unpacking.mapped().get())
        add(name, Ref<Texture>::make(*image).get());
    else
        log("%s is not a picture", name.c_str());
}

Texture* TextureCache::find(std::string_view key) const
{
    const auto found = m_textures.find(key);
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::add(std::string_view key, Texture* texture)
{
    m_textures.insert_or_assign(std::string(key), texture);
}

void TextureCache::remove(std::string_view key)
{
    m_textures.erase(std::string(key));
}

void TextureCache::removeUnused()
{
    // A count of 1 is the cache's own reference.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

} // namespace engine
