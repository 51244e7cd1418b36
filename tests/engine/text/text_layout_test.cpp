/*
 * Tests line breaking, alignment, shrinking and colour tags on TextLayout alone, without the
 * engine fixture, and then the fonts beneath it. Measure gives the unwrapped size, Arrange places
 * glyphs in a rectangle. Most expected widths are themselves measured with WidthOf, so the tests
 * hold whatever the font's advances are, while heights follow from the size: 40 for the first line
 * and 48 for each further one.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/text/color_tags.h"
#include "engine/text/font.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr TextStyle kStyle{.size = 40};

float WidthOf(std::string_view text) { return TextLayout(text, kStyle).Measure().x; }

// How many glyphs stand on each line that has any.
std::vector<int> GlyphsPerLine(const TextLayout::Arrangement& text) {
  std::vector<int> counts;
  for (size_t i = 0; i < text.glyphs.size(); ++i) {
    // A change of pen height marks a new line. Spaces have no glyph, so a line of nothing else
    // leaves no entry.
    if (i == 0 || text.glyphs[i].pen.y != text.glyphs[i - 1].pen.y) counts.push_back(0);
    ++counts.back();
  }
  return counts;
}

TEST(TextLayout, KernsPairs) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 2);
  EXPECT_LT(WidthOf("To"), WidthOf("T") + WidthOf("o") - 1);
  // A pair without kerning must add up exactly, which shows that the differences above are not
  // rounding.
  EXPECT_NEAR(WidthOf("HH"), 2 * WidthOf("H"), 0.01);
}

TEST(TextLayout, CountsLineBreaksOfEveryKind) {
  // "\r\n" counts as one break, and a break at the end opens another line, so "a\n" is 40 + 48 =
  // 88 high. Empty text has no line at all.
  const std::pair<const char*, float> cases[] = {{"", 0},      {"a", 40},       {"a\nb", 88}, {"a\r\nb", 88},
                                                 {"a\rb", 88}, {"a\n\nb", 136}, {"a\n", 88}};
  for (const auto& [text, height] : cases) EXPECT_FLOAT_EQ(TextLayout(text, kStyle).Measure().y, height) << text;
}

TEST(TextLayout, Wraps) {
  const struct {
    std::string text;
    float width;
    std::vector<int> glyphsPerLine;
    bool overflows;
  } cases[] = {
      {"one two three", WidthOf("one two three"), {11}, false},
      {"one two three", WidthOf("one two three") - 1, {6, 5}, false},
      {"one two   three ", WidthOf("one two"), {6, 5}, false},
      {"half-time", WidthOf("half-ti"), {5, 4}, false},
      {"gain -25", WidthOf("gain -2"), {4, 3}, false},
      {"/home/save.data", WidthOf("/home/save.d"), {6, 9}, false},
      {"HHHHH", WidthOf("HHH"), {3, 2}, true},
      {std::string(30, 'H'), WidthOf(std::string(20, 'H')), {20, 10}, false},
      {"HH", 1, {1, 1}, true},
  };
  for (const auto& test : cases) {
    const TextLayout layout(test.text, kStyle);
    // The great height leaves the width as the one cause of overflow.
    const TextLayout::Arrangement& text = layout.Arrange({{0, 0}, {test.width, 1000}});
    EXPECT_EQ(GlyphsPerLine(text), test.glyphsPerLine) << test.text;
    EXPECT_EQ(text.overflows, test.overflows) << test.text;
  }
}

TEST(TextLayout, AlignsTheBlockAndEachLine) {
  TextLayout layout("HH\nH", kStyle);
  const float letter = WidthOf("H");
  // The block is two letters wide and 88 high, and y points up: top left starts at 500 - 88 = 412,
  // the centre at 350 - 44 = 306.
  const std::pair<Anchor, Vec2> cases[] = {{Anchor::TopLeft, {100, 412}},
                                           {Anchor::Center, {200 - letter, 306}},
                                           {Anchor::BottomRight, {300 - 2 * letter, 200}}};
  for (const auto& [anchor, corner] : cases) {
    layout.style.align = anchor;
    const TextLayout::Arrangement& text = layout.Arrange({{100, 200}, {300, 500}});
    EXPECT_LT(glm::distance(text.bounds.min, corner), 0.01);
    // Glyph 2 is the lone H of the second line, which has one letter's width to spare; the
    // anchor's fraction decides how much of it lies to the left.
    EXPECT_NEAR(text.glyphs.at(2).pen.x, corner.x + letter * FractionOf(anchor).x, 0.01);
  }
}

TEST(TextLayout, ShrinksNoMoreThanItMust) {
  TextLayout layout("Thunderbolt", {.size = 40, .minSize = 22});
  const float full = layout.Measure().x;
  // The plain auto return type copies each arrangement, so no result depends on a later call.
  const auto arrange = [&](float share) { return layout.Arrange({{0, 0}, {full * share, 200}}); };
  EXPECT_EQ(arrange(1).fontSize, 40);
  // 0.76 * 40 = 30.4, and the size goes down to the whole 30. Half the width would need 20, but
  // minSize stops it at 22 and the text overflows.
  EXPECT_EQ(arrange(0.76f).fontSize, 30);
  EXPECT_EQ(arrange(0.76f).lineCount, 1);
  EXPECT_FALSE(arrange(0.76f).overflows);
  EXPECT_EQ(arrange(0.5f).fontSize, 22);
  EXPECT_TRUE(arrange(0.5f).overflows);
  EXPECT_EQ(layout.Arrange({{0, 0}, {full, 25}}).fontSize, 25);
  // Shrinking belongs to one arrangement; the layout still measures at the full size.
  EXPECT_EQ(layout.Measure().x, full);
}

TEST(TextLayout, ReadsNestedColorTagsAndLeavesOtherBracketsAlone) {
  // The last closing tag has nothing left to close: it is dropped from the text and e keeps the
  // default colour.
  TextLayout layout("a<color=cyan>b<color=#FF000080>c</color>d</color>e</color>", kStyle);
  std::vector<std::string> colors;
  for (const auto& glyph : layout.Arrange({}).glyphs) colors.push_back(glyph.color ? glyph.color->ToHex() : "");
  EXPECT_THAT(colors, testing::ElementsAre("", "#00ffffff", "#ff000080", "#00ffffff", ""));
  EXPECT_EQ(layout.Measure().x, WidthOf("abcde"));

  layout.style.colorTags = false;
  EXPECT_EQ(layout.Arrange({}).glyphs.size(), layout.Content().size());
  // Just complete tags with a readable colour are removed; an unknown name or an unfinished tag
  // stays as text.
  EXPECT_EQ(WithoutColorTags("<color=red>1</color> < 2 <color=nope> <color=#f"), "1 < 2 <color=nope> <color=#f");
}

TEST(TextLayout, RightToLeftStartsEachLineAtItsRightEnd) {
  const TextLayout layout("HI H", {.size = 40, .align = Anchor::Right, .rightToLeft = true});
  // Five units beyond "HI" are too few for the second H, so it wraps. Glyphs keep reading order,
  // so number 2 begins the second line at the same right end as number 0.
  const auto& glyphs = layout.Arrange({{0, 0}, {WidthOf("HI") + 5, 200}}).glyphs;
  EXPECT_LT(glyphs.at(1).pen.x, glyphs.at(0).pen.x);
  EXPECT_NEAR(glyphs.at(2).pen.x, glyphs.at(0).pen.x, 0.01);
  EXPECT_LT(glyphs.at(2).pen.y, glyphs.at(0).pen.y);
}

TEST(Font, FallsBackForWhatItLacks) {
  for (const FontWeight weight : {FontWeight::ExtraBold, FontWeight::SemiBold}) {
    Font& font = Font::Of(weight);
    // The initial form of the Arabic letter beh, which the main typeface lacks. Index 0 would be
    // the font's missing-glyph box.
    const Glyph& initialBeh = font.GlyphOf(0xFE91);
    EXPECT_NE(initialBeh.typeface, font.GlyphOf('A').typeface);
    EXPECT_NE(initialBeh.index, 0u);
  }
}

TEST(Font, AMissingFileNamesItsPackage) {
  EXPECT_THAT([] { Typeface("/nowhere/font.otf", "fonts-some"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("/nowhere/font.otf: install the package fonts-some")));
}

// A counter narrower than the pen is where a stroker leaves holes.
TEST(Font, AnOutlineCoversAllWithinItsReach) {
  constexpr int kReach = 6;
  for (char32_t character = '!'; character <= '~'; ++character) {
    const Glyph& glyph = Font::Of(FontWeight::ExtraBold).GlyphOf(character);
    const GlyphBitmap face = glyph.typeface->Rasterise(glyph.index, {.size = 64});
    // One pixel more than the reach tested, so that the soft edge of the outline lies beyond it.
    const GlyphBitmap grown = glyph.typeface->Rasterise(glyph.index, {.size = 64, .outline = kReach + 1});
    int holes = 0;
    for (int i = 0; i < face.width * face.height; ++i) {
      // Starts just from fully covered pixels, since a partly covered one lies on the edge and
      // reaches less far.
      if (face.coverage[i] < 255) continue;
      // The bitmaps have different origins. left counts rightwards but top counts upwards while
      // rows run down, hence the swapped order of the subtraction for y.
      const int x = i % face.width + face.left - grown.left;
      const int y = i / face.width + grown.top - face.top;
      for (const auto& [dx, dy] : {std::pair{kReach, 0}, {-kReach, 0}, {0, kReach}, {0, -kReach}}) {
        // Allows for a little softness: 224 of 255 still counts as covered.
        holes += grown.coverage.at((y + dy) * grown.width + x + dx) < 224;
      }
    }
    EXPECT_EQ(holes, 0) << static_cast<char>(character);
  }
}

}  // namespace
