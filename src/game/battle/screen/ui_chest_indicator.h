#pragma once

#include "engine/scene/scene.h"

namespace Varrow {

// The arrow at the edge of the view that points to the oldest skill chest, while that lies out of sight.
class UiChestIndicator final : public Component {
 public:
  static Ref<UiChestIndicator> Instance();

  static void Add(Ref<Node> target);
  static void Remove(Ref<Node> target);
  static void Clear();
  static Ref<Node> CurrentTarget();  // may be none

  void Describe(Fields& fields) override;
  void Tick(float deltaTime);

  Ref<Node> indicator;  // drawn pointing right
  // The least and the most that it may take of the viewport's x and y.
  Vec2 widthRange{1, 1};
  Vec2 heightRange{1, 1};

 private:
  void OnCreate() override;
};

}  // namespace Varrow
