#pragma once

#include "engine/render/renderer.h"

// A rounded gauge centred on its object, such as a health bar. The renderer's colour is that of the filled part.
class WorldBar final : public Renderer {
 public:
  void Describe(Fields& fields) override;

  Rect Bounds() const override;

  float Value() const { return value; }
  void SetValue(float fraction) { value = fraction > 0 ? Math::Clamp01(fraction) : 0; }

 private:
  void Draw(Painter& painter, const View& view) const override;

  float value = 1;
  Vec2 size{1.6f, 0.3f};
  float border = 0.06f;
  Color background = Color::Black();
};
