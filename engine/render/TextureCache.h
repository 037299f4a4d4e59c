#pragma once

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Textures by the name under which they were loaded or stored.
class TextureCache {
public:
    /// The cached texture, or the file's, found through the search paths. Null when it is missing or no picture.
    Texture* load(std::string_view file);
    /// Loads several files, unpacking them side by side on all cores.
    void loadAll(const std::vector<std::string>& names);
    /// Starts unpacking the files on other threads, so that loading them later waits less. Their pixels stay in
    /// memory, and not on the GPU, until they are loaded.
    void prefetch(const std::vector<std::string>& names);
    /// Null when nothing is cached under the key.
    [[nodiscard]] Texture* find(std::string_view key) const;
    void add(std::string_view key, Texture* texture);
    void remove(std::string_view key);
    /// Drops the textures that only the cache still holds.
    void removeUnused();

private:
    void startUnpacking(const std::string& name, std::launch policy, bool reportMissing);
    void finishUnpacking(const std::string& name);

    std::map<std::string, Ref<Texture>, std::less<>> m_textures;
    std::map<std::string, std::future<std::optional<Image>>, std::less<>> m_unpacking;
};

} // namespace engine
