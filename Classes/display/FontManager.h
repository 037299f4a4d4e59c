#pragma once

#include "engine/core/Ref.h"
#include "engine/text/FontConfig.h"

#include <vector>

namespace engine {
class Label;
}

/// The game's one typeface in its four sizes, plain or outlined. It loads every font at start-up, so that the first
/// screen does not have to.
class FontManager {
public:
    static inline FontManager* instance = nullptr;

    static constexpr const char* FONT_FILE = "dragu.ttf";
    static constexpr const char* SCORES_BITMAP_FONT = "scores_text.fnt";
    static constexpr const char* LARGE_BITMAP_FONT = "text_large.fnt";

    FontManager();
    ~FontManager();
    FontManager(const FontManager&) = delete;
    FontManager& operator=(const FontManager&) = delete;

    /// Size indices 0 to 3 are 40, 60, 75 and 95 points.
    [[nodiscard]] static engine::FontConfig getConfig(int sizeIndex, bool outlined);

private:
    std::vector<engine::Ref<engine::Label>> m_preloaded;
};
