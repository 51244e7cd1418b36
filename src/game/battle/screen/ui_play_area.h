#pragma once

#include "engine/scene/component.h"

class LayoutRect;

namespace Varrow {

// The courier and the arena around it, on screen: the box that no banner or overlay of the menus may stand over (with
// `UiKeepClear`) while a battle is played. It follows the courier, and stands at the middle of the view until there is
// one.
class UiPlayArea final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Lays the box out where the courier is now.
  void Follow();

 private:
  void OnCreate() override;
  void OnLateUpdate() override { Follow(); }

  Ref<LayoutRect> rect;
  float reach = 6;  // world units kept clear above and below the courier's feet; the view is 28 high
};

}  // namespace Varrow
