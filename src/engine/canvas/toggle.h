#pragma once

#include "engine/canvas/button.h"

// A button that each click turns on or off.
class Toggle final : public Button {
 public:
  void Describe(Fields& fields) override;

  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);  // raises onValueChanged when that is a change
  void SetIsOnSilently(bool value);

  void Click() override;

  BindableEvent<bool> onValueChanged;

 private:
  void OnCreate() override { SetIsOnSilently(isOn); }

  bool isOn = false;
  Ref<Node> on;  // each is active in its state only
  Ref<Node> off;
};
