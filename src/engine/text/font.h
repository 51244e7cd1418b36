#pragma once

#include <unordered_map>

#include "engine/text/text_style.h"
#include "engine/text/typeface.h"

// A character's shape in the typeface that has it. It lives for the run.
struct Glyph {
  Typeface* typeface;
  unsigned index;
  float scale;    // its typeface's em, in ems of the font
  float advance;  // in ems of the font
};

// One weight of League Spartan, with DejaVu Sans for the characters that it lacks.
class Font {
 public:
  // Throws, naming the package to install, when a font file is missing.
  static Font& Of(FontWeight weight);

  const Glyph& GlyphOf(char32_t character);
  static float Kerning(const Glyph& left, const Glyph& right);
  float CapHeight() const { return capHeight; }

 private:
  Font(const std::string& mainFile, const std::string& fallbackFile);

  Typeface main;
  Typeface fallback;
  float capHeight;
  float fallbackScale;  // gives its capitals the same height
  std::unordered_map<char32_t, Glyph> glyphs;
};
