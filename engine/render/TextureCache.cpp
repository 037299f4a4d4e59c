#include "engine/render/TextureCache.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"

namespace engine {

Texture* TextureCache::load(std::string_view file)
{
    if (Texture* cached = find(file))
        return cached;

    const auto bytes = files().read(file);
    if (!bytes) {
        reportMissingAsset("picture", file);
        return nullptr;
    }
    auto image = Image::decode(*bytes);
    if (!image) {
        log("%s is not a picture", std::string(file).c_str());
        return nullptr;
    }
    image->premultiplyAlpha();
    add(file, Ref<Texture>::make(*image).get());
    return find(file);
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
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

} // namespace engine
