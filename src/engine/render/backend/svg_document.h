#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

// An SVG file, parsed no further than its root's attributes.
class SvgDocument {
 public:
  // Throws for a text that is no SVG, has no size, or uses something that the rasteriser would silently leave out.
  explicit SvgDocument(const std::string& text);

  Vec2 Size() const { return size; }
  // The numbers in an attribute of the root: none when it is absent. Throws unless there are exactly `count`.
  std::vector<float> Numbers(const std::string& attribute, size_t count) const;
  // Fills the bitmap edge to edge, so that tiles meet even where rounding has bent the proportions.
  Bitmap Rasterise(int width, int height) const;

 private:
  std::map<std::string, std::string> attributes;
  std::string body;  // all after the root's opening tag
  Vec2 size;
};
