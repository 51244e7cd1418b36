#pragma once

#include "engine/core/anchor.h"
#include "engine/core/color.h"

class Fields;

enum class FontWeight { ExtraBold, SemiBold };

// How a text is set. Lengths other than the two sizes are shares of the size, so a style keeps its look at any size.
struct TextStyle {
  void Describe(Fields& fields);
  bool operator==(const TextStyle&) const = default;

  FontWeight font = FontWeight::ExtraBold;
  float size = 32;    // the height of one line, in the owner's units
  float minSize = 0;  // above 0, a text that does not fit its box shrinks as far as this
  Anchor align = Anchor::Center;
  float lineSpacing = 1.2f;  // from baseline to baseline
  float outline = 0;
  float drop = 0;  // how much further the outline reaches downwards
  Color outlineColor = Color::Black();
  bool wrap = true;
  bool colorTags = true;     // "<color=#ffd23f>" or "<color=cyan>", up to "</color>"
  bool rightToLeft = false;  // each line's first character is its rightmost
};
