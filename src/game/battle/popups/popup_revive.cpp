/*
 * Runs the offer to revive against a countdown. The paid button and the ad button both go through
 * Revive, which takes the payment, records the share of health and closes the popup. PreClose
 * reports that share, which stays 0 if nothing was bought, so the callback needs no separate
 * signal for a refusal.
 */
#include "game/battle/popups/popup_revive.h"

#include "engine/canvas/button.h"
#include "engine/scene/scene.h"
#include "game/battle/popups/revive_logic.h"
#include "game/data/config/battle_config.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/profile/profile.h"
#include "game/services/logic/ad_logic.h"

namespace Varrow {
namespace {

// Shares of full health, where 1 is all of it; `hpRestorePercent` holds the same scale, not 0 to
// 100.
constexpr float kPaidHealthShare = 1;
constexpr float kAdHealthShare = 0.5f;

}  // namespace

void Popup_Revive::Describe(Fields& fields) {
  fields("timerText", timerText).Required();
  fields("adButton", adButton).Required();
  fields("adButtonText", adButtonText).Required();
  fields("reviveButton", reviveButton).Required();
  fields("gemPricePanel", gemPricePanel).Required();
  fields("gemPriceText", gemPriceText).Required();
  fields("reviveTokenPanel", reviveTokenPanel).Required();
  fields("reviveTokenText", reviveTokenText).Required();
  fields("OnTick", OnTick);
}

void Popup_Revive::Setup(const Model::ReviveConfig& config, std::function<void(float)> closed) {
  onClose = std::move(closed);
  SetupPaidRevive(config);
  SetupAdRevive();
  // An earlier countdown must not go on writing to the same text beside the new one.
  timerCoroutine.Stop();
  timerCoroutine = Run(CountDown(config.reviveTime, config.ignoreByTime));
}

// Tokens pay when there are enough of them, or else gems; the price shown follows the tokens as they change.
void Popup_Revive::SetupPaidRevive(const Model::ReviveConfig& config) {
  ShowPaidRevive(config);
  // The config is captured by value because these handlers outlive the reference that Setup was
  // given.
  Profile::Resources::OnChanged.Subscribe(this, [this, config] { ShowPaidRevive(config); });
  reviveButton->onClick.Subscribe(this, [this, config] {
    // The payment lambda may capture by reference, as Revive calls it before returning. It asks
    // ByToken anew at the press, so the choice follows the balance of that moment.
    Revive(kPaidHealthShare, [&] {
      ByToken(config) ? ReviveLogic::ReviveByReviveToken(config.tokenCost) : ReviveLogic::ReviveByGem(config.gemCost);
    });
  });
}

// Having exactly the cost is enough: with a cost of 2, two tokens pay, while one token leaves the
// price in gems.
bool Popup_Revive::ByToken(const Model::ReviveConfig& config) {
  return Profile::ReviveToken().value >= config.tokenCost;
}

void Popup_Revive::ShowPaidRevive(const Model::ReviveConfig& config) {
  const bool byToken = ByToken(config);
  reviveTokenPanel->SetActive(byToken);
  gemPricePanel->SetActive(!byToken);
  if (byToken) {
    reviveTokenText->SetFormatedText(Profile::ReviveToken().value, config.tokenCost);
  } else {
    gemPriceText->SetText(ToText(config.gemCost));
  }
}

void Popup_Revive::SetupAdRevive() {
  // Reading the count may also refill it, so this call can write to the profile.
  const int adsLeft = ReviveLogic::RemainAdCount();
  adButtonText->SetFormatedText(adsLeft);
  adButton->SetActive(adsLeft > 0);
  adButton->onClick.Subscribe(this, [this] {
    if (!Quorvel::GameManager::IsOpen(this)) return;
    adButton->SetInteractable(false);
    // The ad ends later, perhaps after the popup is gone, so the reference is tested before use.
    Zyl::AdLogic::ShowRevive([self = Ref(this)](bool rewarded) {
      if (rewarded && self) self->Revive(kAdHealthShare, ReviveLogic::ReviveByAd);
    });
  });
}

void Popup_Revive::Revive(float healthShare, const std::function<void()>& pay) {
  // Once the popup has closed, a late press or answer must not charge the player, as the share has
  // already been reported.
  if (!Quorvel::GameManager::IsOpen(this)) return;
  pay();
  // Set before Back, because PreClose reads it.
  hpRestorePercent = healthShare;
  Back();
}

Routine Popup_Revive::CountDown(float seconds, bool closeAtEnd) {
  // Zero is shown too: a time of 3 shows 3, 2, 1 and 0, each for a real second, so the end comes
  // after four seconds. A negative time shows nothing.
  for (; seconds >= 0; --seconds) {
    timerText->SetText(ToText(seconds));
    OnTick.Raise();
    co_await RealSeconds(1);
  }
  if (closeAtEnd) Back();
}

float Popup_Revive::PreClose() {
  timerCoroutine.Stop();
  if (const auto closed = std::exchange(onClose, nullptr)) closed(hpRestorePercent);
  return GameState::PreClose();
}

}  // namespace Varrow
