/*
 * Lends an image's pixels to SDL without a copy, so the image must outlive the surface and not be
 * resized meanwhile.
 */
#pragma once

#include "engine/render/Image.h"

#include <SDL.h>

#include <memory>

namespace engine {

struct SdlSurfaceDeleter {
    // SDL does not free pixels that it was given, so they remain the image's.
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

/// A surface for SDL to read, sharing the image's pixels.
[[nodiscard]] inline SdlSurface viewAsSurface(const Image& image)
{
    const auto [width, height] = image.getSize();
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels().data()), width, height, 32,
                                                         width * 4, SDL_PIXELFORMAT_RGBA32));
}

} // namespace engine
