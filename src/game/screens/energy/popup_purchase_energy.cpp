/*
 * Gives energy for watching an ad or for gems, with a separate count of daily chances for each
 * way. Setup binds the two buttons, and RefreshPanel fills the labels from the profile after
 * refilling the chances if the daily timer has run out. Both ways end alike: the energy is
 * credited, one chance is taken, the panel is redrawn and OnEnergyPurchased is raised. The gem way
 * pays first, with the price that the last RefreshPanel stored, so RefreshPanel must have run
 * before a tap.
 */
#include "game/screens/energy/popup_purchase_energy.h"

#include "engine/canvas/button.h"
#include "game/data/app_events.h"
#include "game/data/app_ids.h"
#include "game/data/balance/reward_lookups.h"
#include "game/data/toast_message_config.h"
#include "game/framework/ext/button_ex.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/runtime/timer.h"
#include "game/profile/profile.h"
#include "game/services/logic/ad_logic.h"
#include "game/ui/counters/resource_counters.h"
#include "game/ui/ui_toast_message.h"

namespace Varrow {
namespace {

namespace Energy = BalanceKit::BalanceUtils::Energy;
using Quorvel::Timer;
using Zyl::Analytics::Place;

constexpr std::string_view kGemPurchaseItem = "energyPurchase";

// A timer that does not exist counts as 0 seconds left, so the first call fills both counts and
// starts the day. With 3600 seconds left nothing changes.
void RefillChancesIfDue() {
  using App::TimerIds::DailyDuration;
  using App::TimerIds::EnergyPurchase;
  const int remaining = Timer::Exist(EnergyPurchase) ? Timer::GetRemainSeconds(EnergyPurchase, DailyDuration) : 0;
  if (remaining <= 0) {
    Profile::SetEnergyChanceCountByAdPerDay(Energy::ChanceCountByAd());
    Profile::SetEnergyChanceCountByGemPerDay(Energy::ChanceCountByGem());
  }
  // More than a day remains after the clock has been set back.
  if (remaining <= 0 || remaining > DailyDuration) Timer::Set(EnergyPurchase, DailyDuration);
}

void Earn(int amount, Place place, std::string_view item) {
  Profile::Resources::EarnEnergy(amount, place, item);
  UiEnergyPresenter::Add(amount);
}

// The subtraction is made in int, so the cast narrows the result to 16 bits; 3 becomes 2.
ShortResult OneLess(ShortResult count) { return static_cast<int16_t>(count.value - 1); }

}  // namespace

void Popup_PurchaseEnergy::Describe(Fields& fields) {
  fields("adButton", adButton).Required();
  fields("gemButton", gemButton).Required();
  fields("adEnergyCountText", adEnergyCountText).Required();
  fields("adChanceText", adChanceText).Required();
  fields("gemEnergyCountText", gemEnergyCountText).Required();
  fields("gemPriceText", gemPriceText).Required();
  fields("gemChanceText", gemChanceText).Required();
}

void Popup_PurchaseEnergy::Setup() {
  adButton->onClick.Subscribe(this, [this] { PurchaseByAd(); });
  gemButton->onClick.Subscribe(this, [this] { PurchaseByGem(); });
  RefreshPanel();
}

void Popup_PurchaseEnergy::RefreshPanel() {
  RefillChancesIfDue();
  const int adChances = Profile::EnergyChanceCountByAdPerDay().value;
  const int gemChances = Profile::EnergyChanceCountByGemPerDay().value;
  // The price depends on the chances left, so it is looked up after the refill. PurchaseByGem
  // spends this stored value.
  gemPrice = Energy::GetGemCost(gemChances).value;

  adEnergyCountText->SetFormatedText(Energy::CountByAd().value);
  adChanceText->SetFormatedText(adChances);
  gemEnergyCountText->SetFormatedText(Energy::CountByGem().value);
  gemPriceText->SetFormatedText(gemPrice > 0 ? gemPrice : Energy::GetGemCost(1).value);  // or else the day's last
  gemChanceText->SetFormatedText(gemChances);
  Quorvel::ButtonEx::SetInteractable(adButton, adChances > 0);
  Quorvel::ButtonEx::SetInteractable(gemButton, gemChances > 0);
}

void Popup_PurchaseEnergy::PurchaseByAd() {
  // Keeps a second tap from asking for another ad until the callback has answered.
  adButton->SetInteractable(false);
  Zyl::AdLogic::ShowEnergyPurchase([popup = Ref(this)](bool rewarded) {
    // Enabling comes before the claim, whose RefreshPanel has the last word: when the last chance
    // is used, 1 becomes 0 and the button goes off again.
    if (popup) popup->adButton->SetInteractable(true);
    if (rewarded) ClaimEnergyByAd(popup);
  });
}

void Popup_PurchaseEnergy::ClaimEnergyByAd(Ref<Popup_PurchaseEnergy> popup) {
  Earn(Energy::CountByAd().value, Place::reward, "videoAd");
  Profile::SetEnergyChanceCountByAdPerDay(OneLess(Profile::EnergyChanceCountByAdPerDay()));
  if (popup) popup->RefreshPanel();
  App::Events::Purchase::OnEnergyPurchased.RaiseGuarded();
}

void Popup_PurchaseEnergy::PurchaseByGem() {
  // A failed payment ends here, before energy is given or a chance is taken.
  if (!Profile::Resources::SpendGems(gemPrice, Place::purchase, kGemPurchaseItem).value) {
    UiToastMessage::ShowByKey(ToastMessageConfig::Instance().notEnoughGem);
    return;
  }
  UiGemsPresenter::RefreshPresenter();
  ClaimEnergyByGem();
}

void Popup_PurchaseEnergy::ClaimEnergyByGem() {
  Earn(Energy::CountByGem().value, Place::purchase, kGemPurchaseItem);
  Profile::SetEnergyChanceCountByGemPerDay(OneLess(Profile::EnergyChanceCountByGemPerDay()));
  RefreshPanel();
  App::Events::Purchase::OnEnergyPurchased.RaiseGuarded();
}

}  // namespace Varrow
