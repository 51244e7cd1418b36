#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class Painter;

// What decides between renderers of the same sort order.
enum class SortAxis {
  Y,     // the lower one is in front
  Depth  // the one nearer to the camera is
};

// An orthographic view along +z, centred on its object and turned with it. It does not clip by depth.
class Camera final : public Component {
 public:
  // The enabled screen camera of the lowest depth; of several, the one enabled last. May be none.
  static Ref<Camera> Main();
  // The enabled cameras that fill the screen, in drawing order.
  static std::vector<Ref<Camera>> OnScreen();

  void Describe(Fields& fields) override;

  float Size() const { return size; }  // half the height, in world units
  void SetSize(float value) { size = value; }
  float Aspect() const;  // width over height
  Rect WorldBounds() const;

  // The viewport runs from (0, 0) at the bottom left to (1, 1). In it and on the screen, z is the distance in front
  // of the camera.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;

  // It follows the size and the aspect until one is set. Only its scales along x and y shape the view.
  Mat4 Projection() const;
  void SetProjection(std::optional<Mat4> value) { projection = value; }

  View CurrentView() const;
  // Draws what it sees into that part of the screen. The interface calls this for an `embedded` camera.
  void Draw(Painter& painter, const Rect& screenRect, Color tint = Color::White());

  Event<> OnPreRender;

  Color background = Color::Clear();
  LayerMask layers = LayerMask::All();
  int depth = 0;          // a higher one draws later
  bool embedded = false;  // shown by a CameraView of the interface, and not on the whole screen
  SortAxis sortAxis = SortAxis::Y;
  float fieldOfView = 60;  // degrees; only for components that make a projection of their own

 private:
  void OnEnable() override;
  void OnDisable() override;

  Rect ScreenRect() const;
  Vec2 HalfExtent() const;
  Affine Pose() const;  // its placement without the scale

  float size = 5;
  std::optional<Mat4> projection;
  std::optional<Rect> embeddedRect;  // where it was last drawn
};
