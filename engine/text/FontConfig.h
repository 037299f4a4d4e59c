#pragma once

#include <string>

namespace engine {

/// A TrueType face at one size. Both numbers are design units.
struct FontConfig {
    std::string file;
    float size = 12;
    float outline = 0;

    auto operator<=>(const FontConfig&) const = default;
};

enum class TextAlign { Left, Center, Right };

} // namespace engine
