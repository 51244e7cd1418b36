#pragma once

#include <functional>

#include "engine/canvas/layout_rect.h"
#include "engine/canvas/pointer.h"
#include "game/framework/states/base.h"

class InputField;
class Text;

namespace Quorvel::Widgets {

// Turns drags on a UI object into a target position, snapped and held within bounds, and tells a listener, which
// places the object or anything else there. It does not move the object itself.
class UIDragable final : public Base, public IDragHandler {
 public:
  enum class State { StartDrag = 0, Dragging = 1, EndDrag = 2 };

  struct Snap {
    void Describe(Fields& fields);

    bool activated = false;
    Vec2 threshold{1, 1};
  };
  struct Bound {
    void Describe(Fields& fields);

    bool activated = false;
    Vec2 min{0};
    Vec2 max{0};
  };

  void Describe(Fields& fields) override;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  // The element being dragged ends its gesture at its next drag step.
  static void CancelDrag();

  bool IsFreezed = false;
  bool IsDragging() const { return current.Get() == this; }
  Vec2 Position() const { return position; }
  Vec2 Delta() const { return delta; }

  std::function<void(State)> OnStateChanged = [](State) {};

 private:
  Vec2 PointerInParent(const PointerEvent& event) const;

  static inline Ref<UIDragable> current;
  static inline bool cancelDrag = false;

  Snap snap;
  Bound bound;
  Vec2 offset{0};
  Vec2 position{0};
  Vec2 delta{0};
};

// On the content of a scroll view: switches off the rows outside the viewport, a quarter second at a time.
class UIScrollOptimizer final : public Component {
 public:
  enum class Direction { Horisontal = 0, Vertical = 1 };

  void Describe(Fields& fields) override;

  void UpdateChilderen();

 private:
  void OnStart() override;
  void OnEnable() override;
  Routine Repeat();

  Vec2 extraOffset{0};
  bool manageChild = true;  // a row's children go off, and the row keeps its place in the layout
  Direction scrollDirection = Direction::Vertical;
  Ref<LayoutRect> content;
  Ref<LayoutRect> viewport;
};

// Shows what is typed into its input field shaped for right-to-left reading, through a copy of the field's label.
class UIPersianInputField final : public Base {
 public:
  void OnInputTextChanged(const std::string& ignored);
  Ref<Text> Overlay() const { return inputText; }

 private:
  void OnCreate() override;
  void OnEnable() override;

  Ref<InputField> inputField;
  Ref<Text> inputText;
};

}  // namespace Quorvel::Widgets
