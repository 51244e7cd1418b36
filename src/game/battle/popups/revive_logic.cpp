/*
 * Takes payment for a revive in tokens, gems or one of the day's ads. The ad count is kept in the
 * profile, and reading it through RemainAdCount is what refills it.
 */
#include "game/battle/popups/revive_logic.h"

#include "game/data/app_ids.h"
#include "game/data/config/config.h"
#include "game/framework/runtime/timer.h"
#include "game/profile/profile.h"
#include "game/profile/profile_resources.h"
#include "game/ui/counters/resource_counters.h"

namespace Varrow::ReviveLogic {
namespace {

using Zyl::Analytics::Place;

void SetAdCount(int count) { Profile::SetReviveAdCountPerDay(ShortResult::Set(static_cast<int16_t>(count))); }

}  // namespace

// Nothing restarts the timer, so after its first day every read refills the count.
int RemainAdCount() {
  // The refill needs a negative remainder, so at exactly 0 seconds the stored count still stands.
  if (Quorvel::Timer::GetRemainSeconds(App::TimerIds::ReviveWithAd, App::TimerIds::DailyDuration) < 0) {
    SetAdCount(Config::CampaignBattleConfig().revive.adCount);
  }
  return Profile::ReviveAdCountPerDay().value;
}

void ReviveByReviveToken(int cost) { Profile::Resources::SpendReviveToken(cost, Place::continuity, "death"); }

void ReviveByGem(int cost) {
  Profile::Resources::SpendGems(cost, Place::continuity, "death");
  UiGemsPresenter::RefreshPresenter();
}

// There is no floor at zero here; Popup_Revive shows its ad button only when RemainAdCount was
// above 0.
void ReviveByAd() { SetAdCount(Profile::ReviveAdCountPerDay().value - 1); }

}  // namespace Varrow::ReviveLogic
