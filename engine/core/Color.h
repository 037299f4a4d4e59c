#pragma once

#include <cstdint>

namespace engine {

/// Red, green, blue and alpha from 0 to 255. Alpha is straight unless a place says otherwise.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static const Color WHITE;
    static const Color BLACK;
    static const Color TRANSPARENT;

    /// Multiplies channel by channel; white changes nothing.
    constexpr Color operator*(Color o) const { return {mix(r, o.r), mix(g, o.g), mix(b, o.b), mix(a, o.a)}; }
    [[nodiscard]] constexpr Color premultiplied() const { return {mix(r, a), mix(g, a), mix(b, a), a}; }
    bool operator==(const Color&) const = default;

private:
    static constexpr std::uint8_t mix(unsigned x, unsigned y) { return static_cast<std::uint8_t>((x * y + 127) / 255); }
};

inline constexpr Color Color::WHITE{255, 255, 255, 255};
inline constexpr Color Color::BLACK{0, 0, 0, 255};
inline constexpr Color Color::TRANSPARENT{0, 0, 0, 0};

} // namespace engine
