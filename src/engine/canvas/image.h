#pragma once

#include "engine/canvas/graphic.h"
#include "engine/core/shared.h"

// A drawing in the object's rectangle, or a plain colour when it has none. A drawing with slice borders is stretched
// in nine parts; any other keeps its shape.
class Image final : public Graphic {
 public:
  // For drawings without slice borders: all of it shows, it covers the rectangle and is cropped, or it is distorted.
  enum class Scaling { Contain, Cover, Stretch };
  // How the shown part grows with the fill amount. The round ones start at the top.
  enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  const Shared<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(Shared<Sprite> value) { sprite = std::move(value); }
  // Shown instead while it is set. It is for passing looks, and a clone does not take it.
  void SetOverrideSprite(Shared<Sprite> value) { overrideSprite = std::move(value); }
  const Shared<Sprite>& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }

  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

  bool Opaque() const { return opaque; }
  void Draw(const Brush& brush) override { DrawIn(brush, GetRect().LocalRect()); }
  // Rasterises ahead what it would draw in the rectangle of `place`, as it is laid out now, such as a template's
  // backdrop in the place of the one on screen.
  void PrepareIn(const LayoutRect& place) const;
  // Whether it hides all of `screen`, drawn as it now stands with that placing and fading: only a drawing authored as
  // `opaque` and covering its rectangle does.
  bool Hides(const Rect& screen, const Affine& toScreen, float alpha) const;

 private:
  void DrawIn(const Brush& brush, Rect rect) const;

  Shared<Sprite> sprite;
  Shared<Sprite> overrideSprite;
  Scaling scaling = Scaling::Contain;
  float borderScale = 1;  // layout units for each pixel of a slice border
  Fill fill = Fill::Right;
  float fillAmount = 1;
  bool optional = false;  // without a drawing nothing shows
  bool opaque = false;    // the drawing has no clear or see-through part
};
