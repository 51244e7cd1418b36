#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

class Sprite;

// A band through a row of points. Its width, its colours and its sprite's x run from the first point to the last.
class RibbonRenderer : public Renderer {
 public:
  void Describe(Fields& fields) override;

  Rect Bounds() const override;

  float Width() const { return width; }  // in world units, whatever the object's scale
  void SetWidth(float value);
  const Shared<Sprite>& GetSprite() const { return sprite; }  // none for a plain band

  Gradient gradient;

 protected:
  virtual void WorldPoints(std::vector<Vec2>& points) const = 0;

 private:
  void Draw(Painter& painter, const View& view) const override;

  float width = 0.2f;
  Curve widthCurve = Curve::Constant(1);
  Shared<Sprite> sprite;
};

class LineRenderer final : public RibbonRenderer {
 public:
  void Describe(Fields& fields) override;

  int PositionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count);  // new ones are at the origin
  Vec3 PositionAt(int index) const { return positions.at(index); }
  void SetPositionAt(int index, Vec3 position);

 private:
  void WorldPoints(std::vector<Vec2>& points) const override;

  std::vector<Vec3> positions;
  bool worldSpace = true;
  bool loop = false;
};
