#pragma once

#include <vector>

#include "engine/canvas/layout_rect.h"
#include "engine/render/affine.h"

class Camera;
class Painter;

// The root of a tree of UI objects. An overlay canvas covers the screen and scales so that the reference size always
// fits; a world canvas is a rectangle in the scene, seen through a camera and drawn under every overlay. A canvas
// inside another only lifts its objects to its own place in the order.
class Canvas final : public UiComponent {
 public:
  enum class Mode { Overlay, World };

  static constexpr int kExecutionOrder = -10000;  // whatever is created under it finds it sized
  static constexpr Vec2 kReferenceSize{720, 1280};

  void Describe(Fields& fields) override;

  bool IsOverlay() const;
  int Order() const { return order; }  // higher is on top
  void SetOrder(int value) { order = value; }
  // A world canvas without one is seen through the main camera.
  Ref<Camera> GetCamera() const;
  void SetCamera(Ref<Camera> value);

  // Screen pixels for each layout unit of an overlay.
  static float ScaleFactor();

  // The enabled canvases, from the bottom up.
  static std::vector<Canvas*> All();
  // From the world space that `node` is in to screen pixels.
  static Affine WorldToScreen(const Node& node);

  // For whoever runs the frames: settles the layouts and rebuilds the graphics that asked for it.
  static void LayOutAll();
  static void DrawAll(Painter& painter);
  // Lays out the tree below `root` and rasterises ahead what it would draw where it stands: for a popup cloned under an
  // inactive object, so that its drawings show at once when it opens. Its root may be inactive. Its parts are taken as
  // they may come to show: the inactive and see-through ones too, with what its components tell (IShowsAhead) of the
  // pictures they may put in and the sizes their animations pass through.
  static void PrepareHidden(LayoutRect& root);

 private:
  void OnEnable() override;
  void OnDisable() override;

  static const Canvas* RootAbove(const Node& node);
  void FitScreen();

  Mode mode = Mode::Overlay;
  int order = 0;
  Ref<Camera> camera;
};
