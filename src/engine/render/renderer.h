#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/render/paint.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

class Material;
class Painter;

// Makes the renderers on and below its object sort as one thing, by this order and this object's place. Among
// themselves they go by their own orders. Of nested groups the outermost counts.
class SortGroup final : public Component {
 public:
  void Describe(Fields& fields) override;

  int order = 0;

 private:
  friend class RenderList;

  void OnCreate() override;

  uint32_t serial = 0;
};

// Something that cameras draw while it is enabled: by ascending sort order, and within one order from the top of the
// world down. A subclass that overrides one of the hooks below calls this class's too.
class Renderer : public Component {
 public:
  void Describe(Fields& fields) override;

  // In the world; it can be read on a template too.
  virtual Rect Bounds() const = 0;

  int SortOrder() const { return order; }
  void SetSortOrder(int value);
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }

  const Shared<Material>& SharedMaterial() const { return material; }  // none is the plain look
  // Also drops the renderer's own material colours.
  void SetSharedMaterial(Shared<Material> value);
  // "_Color" or "_Ambient". Setting one gives the renderer its own copy of the material, without allocating.
  Color MaterialColor(std::string_view name) const;
  void SetMaterialColor(std::string_view name, Color value);

  // Raised for each camera that is about to draw it, so not in frames that nobody draws.
  Event<> OnWillDraw;

  // Whether the cameras of the last frame, which must have drawn, found the renderer of that SightSlot well outside
  // all they show: a margin around their views keeps out what may come into sight in one frame. False while that is
  // not known. The slot stays the renderer's for its whole life, and asking does not read the renderer.
  static bool OutOfSight(int sightSlot);
  int SightSlot() const { return sightSlot; }

  Renderer();
  ~Renderer() override;

 protected:
  // Must not change the scene.
  virtual void Draw(Painter& painter, const View& view) const = 0;

  // Call it whenever Bounds() changes for another reason than a move of the object or of an ancestor.
  void BoundsChanged();
  // True for a class that cannot tell: its bounds are then read for every frame.
  virtual bool BoundsVary() const { return false; }
  // The colour and the material together.
  Paint CurrentPaint() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override { BoundsChanged(); }
  void OnParentChanged() override {
    groupKnown = false;
    BoundsChanged();
  }

 private:
  friend class RenderList;

  Paint MaterialPaint() const;

  int order = 0;
  Color color;
  bool additive = false;
  Shared<Material> material;
  std::optional<Paint> ownMaterial;

  Ref<SortGroup> group;
  bool groupKnown = false;
  uint32_t serial = 0;  // settles ties: the later made is in front
  int slot = -1;        // in the render list
  int sightSlot;        // among the render list's sights
};
