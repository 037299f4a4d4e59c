#include "engine/render/Image.h"

#include "engine/core/Files.h"
#include "engine/render/SdlSurface.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_SIGNATURE = "\xff\xd8";
constexpr int JPEG_QUALITY = 90;
/// Room for an encoder's headers, on top of the pixels themselves.
constexpr std::size_t ENCODING_OVERHEAD = 4096;

/// Bytes past the end read as zero.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count)
{
    std::uint32_t number = 0;
    for (std::size_t i = at; i < at + count; ++i)
        number = number << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
    return number;
}

std::uint32_t longestSideOfJpeg(std::string_view bytes)
{
    for (std::size_t at = JPEG_SIGNATURE.size(); bigEndian(bytes, at, 1) == 0xff;
         at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2) // Start of a baseline, extended or progressive frame.
            return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
    }
    return 0;
}

/// As the header gives it; 0 for anything but a PNG or JPEG.
std::uint32_t longestSide(std::string_view bytes)
{
    if (bytes.starts_with(PNG_SIGNATURE) && bytes.find("IHDR") == 12)
        return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    return bytes.starts_with(JPEG_SIGNATURE) ? longestSideOfJpeg(bytes) : 0;
}

} // namespace

Image::Image(PixelSize size, Color fill) : m_size(size), m_bytes(sizeof(Color) * indexOf(0, size.height))
{
    if (fill != Color::TRANSPARENT)
        std::ranges::fill(pixels(), fill);
}

std::optional<Image> Image::decode(std::string_view bytes, int maxSide)
{
    const std::uint32_t side = longestSide(bytes);
    if (side == 0 || side > static_cast<std::uint32_t>(maxSide))
        return std::nullopt;

    // SDL would start its decoders on first use, which is not safe from several threads at once.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SdlSurface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Image image;
    image.m_size = {surface->w, surface->h};
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels); // Four-byte pixels leave rows unpadded.
    image.m_bytes.assign(pixels, pixels + sizeof(Color) * image.indexOf(0, surface->h));
    return image;
}

bool Image::save(const std::string& path) const
{
    const SdlSurface opaque(SDL_ConvertSurfaceFormat(viewAsSurface(*this).get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!opaque)
        return false;

    std::string encoded(m_bytes.size() + ENCODING_OVERHEAD, '\0');
    SDL_RWops* stream = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    const int result = path.ends_with(".jpg") ? IMG_SaveJPG_RW(opaque.get(), stream, 0, JPEG_QUALITY)
                                              : IMG_SavePNG_RW(opaque.get(), stream, 0);
    encoded.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return result == 0 && writeFileAtomically(path, encoded);
}

void Image::premultiplyAlpha()
{
    const int pitch = m_size.width * static_cast<int>(sizeof(Color));
    SDL_PremultiplyAlpha(m_size.width, m_size.height, SDL_PIXELFORMAT_ARGB8888, m_bytes.data(), pitch,
                         SDL_PIXELFORMAT_ARGB8888, m_bytes.data(),
                         pitch); // Only alpha's place matters, and it is the same.
}

void Image::flipVertically()
{
    for (int top = 0, bottom = m_size.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&at(0, top), &at(0, top) + m_size.width, &at(0, bottom));
}

} // namespace engine
