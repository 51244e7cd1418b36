#pragma once

#include "game/framework/states/game_state.h"

class Button;
class InputField;

namespace Varrow {

class UiToggleButton;

// The switches for sound, music, vibration and the joystick.
class Popup_Setting final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void RestorePurchases();

  Ref<UiToggleButton> soundToggle;
  Ref<UiToggleButton> musicToggle;
  Ref<UiToggleButton> vibrationToggle;
  Ref<UiToggleButton> joysticToggle;
  Ref<Button> restorePurchasesButton;
  Ref<InputField> codeInput;  // unseen; takes the debug access code
};

}  // namespace Varrow
