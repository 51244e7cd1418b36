/*
 * Turns tagged text into positioned glyphs in three stages: read characters, break them into
 * lines, place their glyphs. Character and line widths are in ems, so trying another font size
 * needs no new reading. Results are cached: readWith guards the characters and arrangedIn the
 * arrangement, and both Measure and Arrange must call Refresh before using them.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/fields.h"
#include "engine/core/utf8.h"
#include "engine/text/color_tags.h"
#include "engine/text/font.h"

namespace {

constexpr float kSlack = 0.01f;      // units; a box made from a measured size must hold its text despite rounding
constexpr size_t kLongestWord = 24;  // longer ones are paths or ids, which may be cut anywhere
constexpr size_t kShortText = 12;    // room for any int, so that a pooled number never grows

// Control characters, zero-width joiners and direction marks.
bool IsInvisible(char32_t code) { return code < ' ' || (code >= 0x200B && code <= 0x200F) || code == 0xFEFF; }

}  // namespace

void TextLayout::Describe(Fields& fields) {
  fields("text", content);
  style.Describe(fields);
  // The fields may have changed the text, which Refresh cannot tell from the style alone.
  readWith.reset();
}

bool TextLayout::SetContent(std::string_view value) {
  if (content == value) return false;
  content = value;
  readWith.reset();
  return true;
}

Vec2 TextLayout::Measure(float width) const {
  Refresh();
  // This overwrites the shared lines, but a cached arrangement stays valid because it holds its
  // own glyphs and line count.
  return BreakLines(style.size, width);
}

const TextLayout::Arrangement& TextLayout::Arrange(const Rect& box) const {
  Refresh();
  if (arrangedIn == box) return arrangement;
  arrangedIn = box;

  float fontSize = style.size;
  Vec2 size = BreakLines(fontSize, box.Width());
  while (style.minSize > 0 && fontSize > style.minSize && !Fits(size, box)) {
    // Shrinks through whole sizes, 20.5 to 20 to 19, and never below the minimum.
    fontSize = std::max(style.minSize, std::ceil(fontSize) - 1);
    size = BreakLines(fontSize, box.Width());
  }

  // When the text is larger than the box the difference is negative, so it sticks out according to
  // its alignment.
  const Vec2 corner = box.min + (box.Size() - size) * FractionOf(style.align);
  arrangement.bounds = {corner, corner + size};
  arrangement.fontSize = fontSize;
  arrangement.lineCount = static_cast<int>(lines.size());
  arrangement.overflows = !Fits(size, box);
  // Comes last, since it reads the bounds and font size set above and the lines of the final size.
  PlaceGlyphs();
  return arrangement;
}

void TextLayout::Refresh() const {
  if (readWith == style) return;
  ReadCharacters();
  readWith = style;
  // New characters make the old arrangement stale, even for the same box.
  arrangedIn.reset();
}

void TextLayout::ReadCharacters() const {
  Font& font = Font::Of(style.font);
  std::vector<Color> openColors;
  characters.clear();
  characters.reserve(kShortText);
  for (size_t offset = 0; offset < content.size();) {
    const std::string_view rest = std::string_view(content).substr(offset);
    if (const std::optional<ColorTag> tag = style.colorTags ? ColorTag::Read(rest) : std::nullopt) {
      if (tag->color) {
        // Tags nest: a closing tag returns to the colour outside it, and a surplus one is dropped.
        openColors.push_back(*tag->color);
      } else if (!openColors.empty()) {
        openColors.pop_back();
      }
      offset += tag->length;
      continue;
    }

    // Skips the '\r', so that the pair makes one line break.
    if (rest.starts_with("\r\n")) ++offset;
    char32_t code = Utf8::Next(content, offset);
    if (code == '\t') code = ' ';
    if (code == '\n' || code == '\r') {
      characters.push_back({'\n'});
    } else if (!IsInvisible(code)) {
      const Glyph& glyph = font.GlyphOf(code);
      Character character{code, &glyph, glyph.advance};
      if (const Glyph* before = characters.empty() ? nullptr : characters.back().glyph) {
        // In right-to-left text the later character stands on the left, so the pair is swapped.
        character.kerning = style.rightToLeft ? Font::Kerning(glyph, *before) : Font::Kerning(*before, glyph);
      }
      if (!openColors.empty()) character.color = openColors.back();
      characters.push_back(character);
    }
  }
}

TextLayout::Line TextLayout::NextLine(size_t begin, float limit) const {
  Line line{begin, begin};
  std::optional<Line> lastWrap;
  for (; line.end < characters.size() && characters[line.end].code != '\n'; ++line.end) {
    const Character& character = characters[line.end];
    const bool first = line.end == begin;
    const bool blank = character.code == ' ';
    if (!first) {
      const char32_t before = characters[line.end - 1].code;
      // A hyphen or a slash within a word, as in a path, lets the line end after it.
      const bool afterHyphen =
          (before == '-' || before == '/') && line.end > begin + 1 && characters[line.end - 2].code != ' ';
      // Remembers the line as it was before this character. Only the first blank of a run counts,
      // so the blanks stay out of the width.
      if (blank ? before != ' ' : afterHyphen) lastWrap = line;
    }
    const float width = line.width + (first ? 0 : character.kerning) + character.advance;
    // The first character is accepted at any width; otherwise a narrow box would yield empty lines
    // forever.
    if (width > limit && !first) {
      if (lastWrap) return *lastWrap;
      // Reached only when the line has no place to wrap. The mark makes Fits fail, so Arrange
      // tries a smaller size.
      line.cutsWord = !blank && InOrdinaryWord(line.end);
      break;
    }
    line.width = width;
  }
  return line;
}

bool TextLayout::InOrdinaryWord(size_t index) const {
  size_t begin = index;
  size_t end = index;
  while (begin > 0 && characters[begin - 1].code > ' ' && end - begin <= kLongestWord) --begin;
  while (end < characters.size() && characters[end].code > ' ' && end - begin <= kLongestWord) ++end;
  // The scans stop at 25 characters, enough to know that the word is too long without walking all
  // of it.
  return end - begin <= kLongestWord;
}

Vec2 TextLayout::BreakLines(float fontSize, float width) const {
  lines.clear();
  if (characters.empty()) return Vec2(0);
  // Converts the width to ems: 200 units at size 20 allow about 10. Without wrapping or a width,
  // only line breaks end a line.
  const float limit = style.wrap && width > 0 ? (width + kSlack) / fontSize : std::numeric_limits<float>::infinity();
  float widest = 0;
  for (size_t next = 0;;) {
    const Line& line = lines.emplace_back(NextLine(next, limit));
    widest = std::max(widest, line.width);
    next = line.end;
    while (next < characters.size() && characters[next].code == ' ') ++next;
    if (next == characters.size()) break;
    // Blanks before the break are already skipped, and just one break is consumed, so blank lines
    // survive. Text that ends in a break gets an empty last line.
    if (characters[next].code == '\n') ++next;
  }
  // The first line is one em high and the others add the spacing: 3 lines at spacing 1.2 and size
  // 10 make 34.
  return Vec2(widest, 1 + static_cast<float>(lines.size() - 1) * style.lineSpacing) * fontSize;
}

bool TextLayout::Fits(Vec2 size, const Rect& box) const {
  // A box side of 0 sets no limit.
  if (box.Width() > 0 && size.x > box.Width() + kSlack) return false;
  if (box.Height() > 0 && size.y > box.Height() + kSlack) return false;
  return std::ranges::none_of(lines, &Line::cutsWord);
}

void TextLayout::PlaceGlyphs() const {
  const float fontSize = arrangement.fontSize;
  const Rect& bounds = arrangement.bounds;
  const float column = FractionOf(style.align).x;
  // Centres the capitals in the first line's em: a cap height of 0.7 puts the baseline 0.85 em
  // below the top.
  float baseline = bounds.max.y - (1 + Font::Of(style.font).CapHeight()) / 2 * fontSize;
  arrangement.glyphs.clear();
  arrangement.glyphs.reserve(kShortText);
  for (const Line& line : lines) {
    const float left = bounds.min.x + (bounds.Width() - line.width * fontSize) * column;
    float pen = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Character& character = characters[i];
      // Left out for the first character, as in NextLine, so that the pen ends at the line's
      // width.
      if (i > line.begin) pen += character.kerning;
      const float x = style.rightToLeft ? line.width - pen - character.advance : pen;
      if (character.code != ' ') {
        arrangement.glyphs.push_back({character.glyph, {left + x * fontSize, baseline}, character.color});
      }
      pen += character.advance;
    }
    baseline -= style.lineSpacing * fontSize;
  }
}
