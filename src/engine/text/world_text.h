#pragma once

#include <string>
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

// A text in the scene, such as a damage number. Its size is in world units, and its anchor lies at the object's
// position. It never wraps.
class WorldText final : public Renderer {
 public:
  WorldText() { layout.style.size = 1; }

  void Describe(Fields& fields) override;
  Rect Bounds() const override;

  const std::string& GetText() const { return layout.Content(); }
  void SetText(std::string_view text);
  void SetNumber(int number);  // allocates nothing

  const TextStyle& Style() const { return layout.style; }
  void SetStyle(const TextStyle& style);
  Anchor Alignment() const { return layout.style.align; }
  void SetAlignment(Anchor align);

 private:
  void Draw(Painter& painter, const View& view) const override;

  TextLayout layout;
};
