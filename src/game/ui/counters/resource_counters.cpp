/*
 * Connects each counter class to the amount in the profile that it stands for, which the shared
 * counter code reads through `Value`. Energy and experience also extend how the label is drawn,
 * while experience and level refresh themselves when the profile reports a level refresh.
 */
#include "game/ui/counters/resource_counters.h"

#include "game/data/balance/player_lookups.h"
#include "game/data/balance/reward_lookups.h"
#include "game/framework/localization/local_text.h"
#include "game/profile/profile.h"
#include "game/ui/framework/ui_progress_bar.h"

namespace Varrow {

namespace BalanceUtils = BalanceKit::BalanceUtils;

int UiCoinsPresenter::Value() const { return Profile::Coins().value; }
int UiGemsPresenter::Value() const { return Profile::Gems().value; }
int UiSilverKeyPresenter::Value() const { return Profile::SilverKey().value; }
int UiGoldKeyPresenter::Value() const { return Profile::GoldKey().value; }
int UiReviveTokenPresenter::Value() const { return Profile::ReviveToken().value; }
int UiEvolutionPresenter::Value() const { return Profile::Evolution().value; }
int UiDailiesMedalPresenter::Value() const { return Profile::DailiesMedal().value; }
int UiWeekliesMedalPresenter::Value() const { return Profile::WeekliesMedal().value; }
int UiServerLaunchMedalPresenter::Value() const { return Profile::ServerLaunch().medal; }
// Counts copies, not kinds: two designs with 3 and 2 copies give 5.
int UiDesignCardPresenter::Value() const {
  int cards = 0;
  for (const ItemDesign& design : Profile::Inventory().Designs()) cards += design.Count().value;
  return cards;
}
int UiEnergyPresenter::Value() const { return Profile::Energy().value; }
int UiPlayerExpPresenter::Value() const { return Profile::PlayerExp().value; }
int UiPlayerLevelPresenter::Value() const { return Profile::PlayerLevel().value; }

void UiEnergyPresenter::UpdateText() {
  // Only the left number trails a flight; the maximum is read anew at each update.
  text->SetText(Format(" {0} / {1}", ShownNumber(), BalanceUtils::Energy::MaxValue().value));
}

void UiPlayerExpPresenter::OnCreate() {
  progressBar = GetNode()->GetInChildren<Quorvel::UIProgressBar>(Inactive::Include);
  Profile::Player::OnLevelRefresh.Subscribe(this, [this] { Refresh(); });
}

void UiPlayerExpPresenter::UpdateText() {
  UiResourcePresenter::UpdateText();
  if (!progressBar) return;
  // Leaves with a full bar before the experience for a next level is looked up.
  if (Profile::Player::IsAtTopLevel()) return progressBar->SetValue(1);
  const int needed = BalanceUtils::Player::GetNeededExpToLevelUp(Profile::PlayerLevel().value).value;
  // The bar uses the true amount, so it is at its goal while the label still climbs. With 30 of
  // 120 it stands at 0.25; the casts keep the division from being cut to 0.
  progressBar->SetValue(static_cast<float>(Value()) / static_cast<float>(needed));
}

void UiPlayerLevelPresenter::OnCreate() {
  Profile::Player::OnLevelRefresh.Subscribe(this, [this] { Refresh(); });
}

}  // namespace Varrow
