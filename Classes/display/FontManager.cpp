/*
 * Creates a sample label for each size, plain and outlined, and for each bitmap font, and keeps
 * references to them until the manager is destroyed.
 */
#include "display/FontManager.h"

#include "engine/text/Label.h"

#include <array>
#include <cmath>

using namespace engine;

namespace {

constexpr std::array FONT_SIZES = {40.f, 60.f, 75.f, 95.f};
constexpr float OUTLINE_PER_POINT = 0.055f;

} // namespace

FontManager::FontManager()
{
    instance = this;
    for (const bool outlined : {false, true}) {
        for (int sizeIndex = 0; sizeIndex < std::ssize(FONT_SIZES); ++sizeIndex)
            m_preloaded.emplace_back(Label::create(getConfig(sizeIndex, outlined), "123"));
    }
    for (const char* file : {SCORES_BITMAP_FONT, LARGE_BITMAP_FONT})
        m_preloaded.emplace_back(Label::createWithBitmapFont(file, "text"));
}

FontManager::~FontManager()
{
    instance = nullptr;
}

FontConfig FontManager::getConfig(int sizeIndex, bool outlined)
{
    // at() throws for an index outside the table.
    const float size = FONT_SIZES.at(sizeIndex);
    // The outline is rounded up to a whole number: 40 points give 2.2, hence 3.
    return {.file = FONT_FILE, .size = size, .outline = outlined ? std::ceil(size * OUTLINE_PER_POINT) : 0.f};
}
