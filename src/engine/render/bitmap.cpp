/*
 * Checks pixel coordinates against the bitmap's size and writes the pixels to a PNG file through
 * SDL_image.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

size_t Bitmap::IndexOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    throw std::out_of_range(fmt::format("No pixel ({}, {}) in a bitmap of {} x {}", x, y, width, height));
  }
  return static_cast<size_t>(y) * width + x;
}

void Bitmap::SavePng(const std::string& file) const {
  // The SDL surface borrows the pixels without copying them, and freeing it leaves them alone. The
  // cast only satisfies SDL's signature.
  SDL_Surface* const surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                         width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) throw std::runtime_error(fmt::format("Cannot write {}: {}", file, SDL_GetError()));
}
