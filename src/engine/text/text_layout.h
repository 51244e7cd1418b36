#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/text_style.h"

struct Glyph;

// A text with its style, broken into lines and placed in a box. It knows nothing of windows or pixels, works only
// when something has changed, and allocates only for a text longer than any before.
//
// A line is as high as the font size, with its capitals in the middle. Outlines reach beyond the measured size.
// A box without width neither wraps nor overflows sideways, and one without height never overflows downwards.
class TextLayout {
 public:
  struct PlacedGlyph {
    const Glyph* glyph;
    Vec2 pen;                    // on the baseline, in the box's space
    std::optional<Color> color;  // from a tag
  };

  struct Arrangement {
    std::vector<PlacedGlyph> glyphs;  // in reading order, without blanks
    Rect bounds;
    float fontSize = 0;  // after shrinking
    int lineCount = 0;
    bool overflows = false;  // it leaves the box, or an ordinary word had to be cut in two
  };

  TextLayout() = default;
  TextLayout(std::string_view content, const TextStyle& style) : style(style), content(content) {}

  // "text" and the fields of the style.
  void Describe(Fields& fields);

  const std::string& Content() const { return content; }
  bool SetContent(std::string_view value);  // answers whether it changed

  // At the full font size, wrapped to `width` if that is above 0. An empty text has no size.
  Vec2 Measure(float width = 0) const;
  // Valid until the next call.
  const Arrangement& Arrange(const Rect& box) const;

  TextStyle style;

 private:
  // Lengths in these two are in ems.
  struct Character {
    char32_t code;
    const Glyph* glyph;  // null for a line break
    float advance;
    float kerning;  // towards the character before it
    std::optional<Color> color;
  };
  struct Line {
    size_t begin;
    size_t end;  // past its last character; the blanks at a wrap belong to no line
    float width;
    bool cutsWord;
  };

  void Refresh() const;
  void ReadCharacters() const;
  Line NextLine(size_t begin, float limit) const;
  bool InOrdinaryWord(size_t index) const;
  Vec2 BreakLines(float fontSize, float width) const;
  bool Fits(Vec2 size, const Rect& box) const;
  void PlaceGlyphs() const;

  std::string content;

  mutable std::optional<TextStyle> readWith;  // none while `characters` is out of date
  mutable std::optional<Rect> arrangedIn;
  mutable std::vector<Character> characters;
  mutable std::vector<Line> lines;
  mutable Arrangement arrangement;
};
