/*
 * Keeps a flag and the nodes that show it in step; SetIsOn raises its event only after both have
 * switched.
 */
#include "engine/canvas/toggle.h"

#include "engine/assets/fields.h"

void Toggle::Describe(Fields& fields) {
  Button::Describe(fields);
  fields("isOn", isOn);
  fields("on", on);
  fields("off", off);
  fields("onValueChanged", onValueChanged);
}

void Toggle::SetIsOn(bool value) {
  if (value == isOn) return;
  SetIsOnSilently(value);
  onValueChanged.Raise(value);
}

void Toggle::SetIsOnSilently(bool value) {
  isOn = value;
  if (on) on->SetActive(value);
  if (off) off->SetActive(!value);
}

void Toggle::Click() {
  // A listener to the change may destroy this toggle, so the base click runs only if it is still
  // there.
  const Ref<Toggle> self = this;
  SetIsOn(!isOn);
  if (self) Button::Click();
}
