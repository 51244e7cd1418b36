#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"

struct Pixel {
  Color ToColor() const { return Color::FromBytes(r, g, b, a); }
  bool operator==(const Pixel&) const = default;

  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;
};

// Pixels in memory, row by row from the top. Alpha is not premultiplied.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  // These throw outside the bitmap.
  Pixel& At(int x, int y) { return pixels[IndexOf(x, y)]; }
  Pixel At(int x, int y) const { return pixels[IndexOf(x, y)]; }

  void SavePng(const std::string& file) const;  // throws when it cannot be written

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

 private:
  size_t IndexOf(int x, int y) const;
};
