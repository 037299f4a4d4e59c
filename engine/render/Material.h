#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <array>
#include <vector>

namespace engine {

class Program;
class Texture;

enum class BlendFactor { Zero, One, OneMinusSrcAlpha, OneMinusDstColor };

/// How a premultiplied colour is combined with what is already drawn. Alpha always accumulates as usual.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    static const BlendFunc NORMAL;
    static const BlendFunc ADDITIVE;
    /// Adds less where the background is already bright.
    static const BlendFunc SCREEN;

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc BlendFunc::NORMAL{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFactor::One, BlendFactor::One};
inline constexpr BlendFunc BlendFunc::SCREEN{BlendFactor::OneMinusDstColor, BlendFactor::One};

/// A float or a vector of up to four, for a uniform of a program.
struct Uniform {
    int location = -1;
    int components = 1;
    std::array<float, 4> values{};

    bool operator==(const Uniform&) const = default;
};

/// Everything that two quads must have in common to share a draw call.
struct Material {
    Ref<Texture> texture; ///< Null draws solid colour.
    Ref<Program> program; ///< Null is the standard program.
    BlendFunc blend;
    std::vector<Uniform> uniforms;

    bool operator==(const Material&) const = default;
};

/// A rectangle in node space with the texture coordinates of its bottom-left and top-right corners.
struct Patch {
    Rect rect;
    Vec2 uvBottomLeft;
    Vec2 uvTopRight;
};

} // namespace engine
