#pragma once

#include "engine/render/SpriteFrame.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The frames of all loaded atlases, by name. An atlas is a picture and a property list that says where its
/// frames lie. Sprites keep the frame they show, and its texture, after the atlas is removed.
class SpriteFrameCache {
public:
    /// Registers the frames on the given texture, or on the one that the list names. Same names are replaced.
    bool addAtlas(std::string_view plistFile, Texture* texture = nullptr);
    void removeAtlas(std::string_view plistFile);
    [[nodiscard]] bool hasAtlas(std::string_view plistFile) const;
    /// The picture that the list names, or the list's own name ending in ".png". Empty when there is no such list.
    [[nodiscard]] static std::string textureFileOf(std::string_view plistFile);

    /// Null when there is no such frame.
    [[nodiscard]] SpriteFrame* find(std::string_view name) const;
    /// The same for a frame that ought to exist: its absence is reported.
    [[nodiscard]] SpriteFrame* get(std::string_view name) const;
    void remove(std::string_view name);

private:
    struct Entry {
        Ref<SpriteFrame> frame;
        std::string atlas;
    };

    std::map<std::string, Entry, std::less<>> m_frames;
};

} // namespace engine
