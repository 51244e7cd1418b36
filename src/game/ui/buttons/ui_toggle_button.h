#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Button;

namespace Varrow {

// A button that shows one of two panels, and swaps them at a click.
class UiToggleButton final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsOn() const;
  void SetIsOn(bool value);

  Event<bool> OnValueChanged;  // at every set, also one that changes nothing

 private:
  void OnStart() override;

  Ref<Button> button;
  Ref<Node> onPanel;
  Ref<Node> offPanel;
};

}  // namespace Varrow
