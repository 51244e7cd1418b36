/*
 * Connects the settings popup's switches to SettingLogic and starts the restoring of purchases.
 * OnStart gives each toggle its current state and then its handler, so from there on a change goes
 * straight to the logic without passing through the popup. A text field is watched as well and can
 * switch on debug mode.
 */
#include "game/screens/settings/popup_setting.h"

#include "engine/canvas/button.h"
#include "engine/canvas/input_field.h"
#include "game/data/config/config.h"
#include "game/framework/device/vibration.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/billing/billing_logic.h"
#include "game/meta/setting_logic.h"
#include "game/ui/buttons/ui_toggle_button.h"
#include "game/ui/framework/input/screen_joystick.h"
#include "game/ui/purchase/popup_purchase.h"

namespace Varrow {
namespace {

// A toggle reports every set, so it gets its state before its handler.
void Bind(UiToggleButton& toggle, bool isOn, void (*setActive)(bool)) {
  toggle.SetIsOn(isOn);
  toggle.OnValueChanged.Subscribe(setActive);
}

void TryAccessCode(const std::string& typed) {
  // Runs on each change of the field, so the mode turns on as soon as the whole text matches, with
  // no confirmation. Empty input is ignored, and nothing here turns the mode off again.
  if (!typed.empty() && typed == Config::DebugAccessCode()) Config::SetDebugMode(true);
}

}  // namespace

void Popup_Setting::Describe(Fields& fields) {
  fields("soundToggle", soundToggle).Required();
  fields("musicToggle", musicToggle).Required();
  fields("vibrationToggle", vibrationToggle).Required();
  fields("joysticToggle", joysticToggle).Required();
  fields("restorePurchasesButton", restorePurchasesButton).Required();
  fields("codeInput", codeInput).Required();
}

void Popup_Setting::OnStart() {
  // The logic keeps sound and music as mute flags, so they are inverted for a switch that means
  // on. Vibration and the joystick are already kept as enabled and go in unchanged.
  Bind(*soundToggle, !SettingLogic::IsSoundMute(), SettingLogic::SetActiveSound);
  Bind(*musicToggle, !SettingLogic::IsMusicMute(), SettingLogic::SetActiveMusic);
  Bind(*vibrationToggle, Quorvel::Vibration::Enabled(), SettingLogic::SetActiveVibration);
  Bind(*joysticToggle, ScreenJoystick::ShowEnable(), SettingLogic::SetActiveJoystick);
  restorePurchasesButton->onClick.Subscribe(this, [this] { RestorePurchases(); });
  codeInput->onValueChanged.Subscribe(TryAccessCode);
}

void Popup_Setting::RestorePurchases() {
  // Prevents a second restore while one is running; within this popup, only the callback below
  // enables the button again.
  restorePurchasesButton->SetInteractable(false);
  const Ref<Popup_Purchase> loading = Quorvel::GameManager::OpenPopup<Popup_Purchase>();
  // Captures the button and not the popup, so the callback still works, and does nothing, if the
  // settings were closed meanwhile.
  loading->Setup("Restore Purchase", "Loading...", [button = restorePurchasesButton] {
    if (button) button->SetInteractable(true);
  });
  // Comes after Setup, so the loading popup already has its texts and callback when the billing
  // logic receives it.
  Zyl::BillingLogic::CheckPurchaseRestore(loading, true);
}

}  // namespace Varrow
