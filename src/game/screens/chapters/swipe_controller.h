#pragma once

#include <vector>

#include "engine/canvas/layout_rect.h"
#include "engine/canvas/pointer.h"

class ScrollView;

namespace Varrow {

// Makes the sideways scroll view on its object a carousel: it comes to rest on a whole item, and items grow as they
// near the centre. The content's position is 0 when the first item is centred.
class SwipeController final : public UiComponent, public IPressHandler {
 public:
  // The item nearest to the centre when the content is at `xPos`.
  static int GetIndexItem(float xPos, float itemWidth, int itemCount);

  void Describe(Fields& fields) override;

  void Setup();  // takes the content's children for its items
  void ScrollTo(int itemIndex);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Event<> OnPointerDownAction;
  Event<int> OnSnapItem;

 private:
  void OnUpdate() override;
  void ScaleItems();
  Routine Snap(int itemIndex);

  Ref<ScrollView> scrollRect;
  Ref<Node> centerPoint;
  Vec3 itemScale{0.5f, 1, 700};  // far from the centre, at it, and the world distance between the two
  float itemWidth = 400;

  bool checkingVelocity = false;  // it has been let go, and is still coasting
  RoutineHandle snapRoutine;
  std::vector<Ref<Node>> items;
};

}  // namespace Varrow
