#pragma once

#include <vector>

#include "engine/canvas/layout_rect.h"
#include "engine/core/color.h"
#include "engine/render/affine.h"

class Painter;
class Sprite;

// What a graphic draws with.
struct Brush {
  Color Faded(Color color) const { return color.WithAlpha(color.a * alpha); }

  Painter& painter;
  Affine toScreen;  // from the graphic's local space
  float alpha;      // of the groups above it
};

// Something that a canvas draws in its object's rectangle: parents before children, siblings in their order.
class Graphic : public UiComponent {
 public:
  void Describe(Fields& fields) override;

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }
  // Multiplies the colour. It is for passing looks, such as a disabled button's, and a clone does not take it.
  void SetTint(Color value) { tint = value; }
  Color TintedColor() const { return color * tint; }

  // Off unless authored. Buttons and other pointer handlers catch the pointer without it.
  bool CatchesPointer() const { return catchesPointer; }
  void SetCatchesPointer(bool value) { catchesPointer = value; }

  // Asks for a Rebuild. A change of the rectangle's size does so by itself.
  void MarkDirty() { dirty = true; }
  void RebuildIfDirty();

  // Called only when a frame is really drawn.
  virtual void Draw(const Brush& brush) = 0;

 protected:
  // At most once a frame, after layout, whether or not anything is drawn; not while the layout passes over it, out of
  // sight in a scroll view.
  virtual void Rebuild() {}

 private:
  Color color;
  Color tint;
  bool catchesPointer = false;
  bool dirty = true;
  Vec2 builtSize{0};
};

// A graphic made of any number of sprites, such as particles.
class QuadGraphic : public Graphic {
 public:
  struct Piece {
    Vec2 center;  // in the object's local space
    Vec2 halfSize;
    float angle = 0;           // degrees
    Color color;               // drawn as it is: the graphic's own colour is not applied
    Sprite* sprite = nullptr;  // none for plain colour
  };

  const std::vector<Piece>& Pieces() const { return pieces; }
  void Draw(const Brush& brush) final;

 protected:
  // Fills the emptied list, after each MarkDirty.
  virtual void BuildPieces(std::vector<Piece>& list) = 0;

 private:
  void Rebuild() final;

  std::vector<Piece> pieces;
};
