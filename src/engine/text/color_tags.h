#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"

// "<color=#ffd23f>" (3, 6 or 8 digits), "<color=cyan>" or "</color>". Anything else in angle brackets is plain text.
struct ColorTag {
  // The tag that the text begins with.
  static std::optional<ColorTag> Read(std::string_view text);

  size_t length;               // in bytes
  std::optional<Color> color;  // none for a closing tag
};

std::string WithoutColorTags(std::string_view text);
