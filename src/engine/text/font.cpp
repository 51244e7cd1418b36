/*
 * Picks a typeface for each character and remembers the resulting glyph, with measures converted
 * to ems of the main typeface.
 */
#include "engine/text/font.h"

Font& Font::Of(FontWeight weight) {
  if (weight == FontWeight::ExtraBold) {
    static Font& extraBold = *new Font("LeagueSpartan-ExtraBold.otf", "DejaVuSans-Bold.ttf");
    return extraBold;
  }
  static Font& semiBold = *new Font("LeagueSpartan-SemiBold.otf", "DejaVuSans.ttf");
  return semiBold;
}

Font::Font(const std::string& mainFile, const std::string& fallbackFile)
    : main("/usr/share/fonts/opentype/league-spartan/" + mainFile, "fonts-league-spartan"),
      fallback("/usr/share/fonts/truetype/dejavu/" + fallbackFile, "fonts-dejavu-core"),
      capHeight(main.CapHeight()),
      fallbackScale(capHeight / fallback.CapHeight()) {}

const Glyph& Font::GlyphOf(char32_t character) {
  if (const auto known = glyphs.find(character); known != glyphs.end()) return known->second;
  // Index 0 from the main typeface means that it lacks the character.
  Typeface& typeface = main.GlyphOf(character) ? main : fallback;
  const unsigned index = typeface.GlyphOf(character);
  const float scale = &typeface == &main ? 1 : fallbackScale;
  // References into an unordered_map survive its growth, so callers may keep pointers to glyphs.
  return glyphs.emplace(character, Glyph{&typeface, index, scale, typeface.Advance(index) * scale}).first->second;
}

float Font::Kerning(const Glyph& left, const Glyph& right) {
  return left.typeface == right.typeface ? left.typeface->Kerning(left.index, right.index) * left.scale : 0;
}
