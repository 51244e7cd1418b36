/*
 * Keeps the toggle's state in the panels alone: `IsOn` reads it from the on panel, and `SetIsOn`
 * writes both before it raises the event, so listeners already see the new state.
 */
#include "game/ui/buttons/ui_toggle_button.h"

#include "engine/canvas/button.h"
#include "engine/scene/scene.h"

namespace Varrow {

void UiToggleButton::Describe(Fields& fields) {
  fields("button", button).Required();
  fields("onPanel", onPanel).Required();
  fields("offPanel", offPanel).Required();
}

bool UiToggleButton::IsOn() const { return onPanel->ActiveSelf(); }

void UiToggleButton::SetIsOn(bool value) {
  onPanel->SetActive(value);
  offPanel->SetActive(!value);
  OnValueChanged.Raise(value);
}

void UiToggleButton::OnStart() {
  button->onClick.Subscribe(this, [this] { SetIsOn(!IsOn()); });
}

}  // namespace Varrow
