#include "engine/text/types.h"

#include "engine/assets/types.h"
#include "engine/text/font.h"
#include "engine/text/world_text.h"

void RegisterTextTypes() {
  Types::Register<WorldText>();
  // A missing font stops the start with one clear line, rather than failing every label in every frame.
  for (const FontWeight weight : {FontWeight::ExtraBold, FontWeight::SemiBold}) Font::Of(weight);
}
