#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <string>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// A white glyph with one transparent pixel all round, and where its top-left corner lies from the pen (y up).
struct GlyphImage {
    Image image;
    int left = 0;
    int top = 0;
};

/// A TrueType file, read through FreeType. Measures are unhinted fractions of the font size, so that text
/// takes the same room at every pixel density.
class Typeface {
public:
    /// Null when the bytes are not a font.
    [[nodiscard]] static std::unique_ptr<Typeface> load(std::string bytes);
    explicit Typeface(std::string bytes);

    [[nodiscard]] float getLineHeight() const;
    [[nodiscard]] float getCapHeight() const;
    [[nodiscard]] float getAdvance(char32_t character) const;
    [[nodiscard]] float getKerning(char32_t left, char32_t right) const;

    /// The glyph at that size, grown by `outline` all round; both are pixels. The image is empty for a blank.
    [[nodiscard]] GlyphImage rasterize(char32_t character, float size, float outline) const;

private:
    [[nodiscard]] float toFraction(long fontUnits) const;

    std::string m_bytes;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> m_library;
    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> m_face;
};

} // namespace engine
