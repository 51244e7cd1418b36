#pragma once

#include <functional>

#include "engine/scene/methods.h"
#include "game/framework/states/game_state.h"

class Button;

namespace Model {
struct ReviveConfig;
}

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// Offers a fallen player the way back into the battle, for a token, gems or an ad.
class Popup_Revive final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  // `closed` learns the share of health to restore; 0 when the player declined.
  void Setup(const Model::ReviveConfig& config, std::function<void(float)> closed);
  float PreClose() override;

 private:
  using LocalText = Quorvel::Localization::LocalText;

  void SetupPaidRevive(const Model::ReviveConfig& config);
  void ShowPaidRevive(const Model::ReviveConfig& config);
  static bool ByToken(const Model::ReviveConfig& config);
  void SetupAdRevive();
  void Revive(float healthShare, const std::function<void()>& pay);
  Routine CountDown(float seconds, bool closeAtEnd);

  Ref<LocalText> timerText;
  Ref<Button> adButton;
  Ref<LocalText> adButtonText;
  Ref<Button> reviveButton;
  Ref<Node> gemPricePanel;
  Ref<LocalText> gemPriceText;
  Ref<Node> reviveTokenPanel;
  Ref<LocalText> reviveTokenText;
  BindableEvent<> OnTick;  // at each number of the countdown

  RoutineHandle timerCoroutine;
  float hpRestorePercent = 0;
  std::function<void(float)> onClose;
};

}  // namespace Varrow
