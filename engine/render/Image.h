#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, row by row from the top.
class Image {
public:
    /// The longest side that decode() accepts unless told otherwise.
    static constexpr int MAX_SIDE = 4096;

    Image() = default;
    explicit Image(PixelSize size, Color fill = Color::TRANSPARENT);

    /// Reads a PNG or JPEG, with straight alpha. Nothing for other bytes, or for a picture whose header
    /// gives a side longer than `maxSide`; such a picture is never unpacked.
    [[nodiscard]] static std::optional<Image> decode(std::string_view bytes, int maxSide = MAX_SIDE);

    /// Writes a JPEG if the path ends in ".jpg" and a PNG otherwise, atomically and without alpha.
    [[nodiscard]] bool save(const std::string& path) const;

    void premultiplyAlpha();
    void flipVertically();

    [[nodiscard]] PixelSize getSize() const { return m_size; }
    [[nodiscard]] Color at(int x, int y) const { return pixels()[indexOf(x, y)]; }
    [[nodiscard]] Color& at(int x, int y) { return pixels()[indexOf(x, y)]; }
    [[nodiscard]] std::span<const Color> pixels() const
    {
        return {reinterpret_cast<const Color*>(m_bytes.data()), m_bytes.size() / sizeof(Color)};
    }
    [[nodiscard]] std::span<Color> pixels()
    {
        return {reinterpret_cast<Color*>(m_bytes.data()), m_bytes.size() / sizeof(Color)};
    }

private:
    [[nodiscard]] std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * m_size.width + x; }

    PixelSize m_size;
    std::vector<std::uint8_t> m_bytes; ///< Bytes are cleared and copied in bulk, where colours would go one by one.
};

} // namespace engine
