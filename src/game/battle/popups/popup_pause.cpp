/*
 * Shows the paused battle's menu and reports, when it closes, whether the player chose to leave.
 * Setup wires the buttons, copies the mute setting into the toggle and fills the supply slots.
 * Resume and a confirmed Home both end in Back, and PreClose then hands `result` to the callback.
 */
#include "game/battle/popups/popup_pause.h"

#include "engine/canvas/button.h"
#include "engine/scene/scene.h"
#include "game/battle/popups/popup_game_stats.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/states/popup_confirm.h"
#include "game/meta/setting_logic.h"
#include "game/ui/buttons/ui_toggle_button.h"

namespace Varrow {

using Quorvel::GameManager;

void Popup_Pause::Describe(Fields& fields) {
  fields("homeButton", homeButton).Required();
  fields("resumeButton", resumeButton).Required();
  fields("statsButton", statsButton).Required();
  fields("soundToggle", soundToggle).Required();
  fields("activeSupplies", activeSupplies).Required();
  fields("passiveSupplies", passiveSupplies).Required();
}

Ref<Popup_Pause> Popup_Pause::Setup(std::function<void(bool)> closed) {
  onClose = std::move(closed);
  statsButton->onClick.Subscribe(this, [] { GameManager::OpenPopup<Popup_GameStats>()->Setup(); });
  homeButton->onClick.Subscribe(this, [this] { OnHomeClick(); });
  resumeButton->onClick.Subscribe(this, [this] { Back(); });

  // The toggle means sound on, so it shows the opposite of the mute flag. It is set before the
  // subscription, so that filling it in cannot write the setting back.
  soundToggle->SetIsOn(!SettingLogic::IsMasterMute());
  soundToggle->OnValueChanged.Subscribe(this, [](bool on) { SettingLogic::SetActiveMaster(on); });

  ShowLearnedSupplies(activeSupplies, passiveSupplies, /*showStars=*/true);
  return this;
}

void Popup_Pause::TellShows(ShowsAhead& shows) const { TellLearnedSupplies(shows, activeSupplies, passiveSupplies); }

void Popup_Pause::OnHomeClick() {
  // The answer comes later, when this popup may be gone, hence the test of `self`. An answer of
  // true leaves the pause menu as it is.
  const auto answered = [self = Ref(this)](bool stay) {
    if (stay || !self) return;
    // This must come before Back, since PreClose reports whatever `result` holds by then.
    self->result = true;
    self->Back();
  };
  GameManager::OpenPopup<Quorvel::Popup_Confirm>()->SetupByKey("exit_confirm", "Continue", "Home", answered);
}

float Popup_Pause::PreClose() {
  // The callback is taken out before it runs, so a second close finds nothing to call.
  if (const auto closed = std::exchange(onClose, nullptr)) closed(result);
  return GameState::PreClose();
}

}  // namespace Varrow
