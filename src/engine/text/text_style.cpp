/*
 * Lists the fields of a text style by name, with the limits that its numbers keep.
 */
#include "engine/text/text_style.h"

#include "engine/assets/fields.h"

void TextStyle::Describe(Fields& fields) {
  fields("font", font);
  fields("size", size).Positive();
  fields("minSize", minSize).AtLeast(0);
  fields("align", align);
  fields("lineSpacing", lineSpacing).Positive();
  // A share of the size: 0.5 at size 32 is 16 units.
  fields("outline", outline).Between(0, 0.5);
  fields("drop", drop).Between(0, 0.5);
  fields("outlineColor", outlineColor);
  fields("wrap", wrap);
  fields("colorTags", colorTags);
  fields("rightToLeft", rightToLeft);
}
