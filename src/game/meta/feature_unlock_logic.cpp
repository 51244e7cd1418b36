/*
 * Walks the features in enum order, records each one whose rule has come true and raises an event
 * for it. The walk stops at the first feature that needs a popup, and that popup's callback
 * resumes it from the next feature. CheckFeatures starts this chain and then waits, frame by
 * frame, until no unlock popup is showing. The caller's callback is kept in a static, where each
 * popup of the chain finds it.
 */
#include "game/meta/feature_unlock_logic.h"

#include "game/data/app_events.h"
#include "game/data/config/config.h"
#include "game/meta/inventory/inventory_markers.h"
#include "game/meta/rule_popups.h"
#include "game/meta/shop/shop_checks.h"
#include "game/profile/profile.h"

namespace Varrow::FeatureUnlockLogic {
namespace {

constexpr int kShopRecordSeconds = 300;

// Allocated and never deleted, so it is still there for a popup that calls back while the
// program's statics are being destroyed.
std::function<void()>& UiCallback() {
  static auto& callback = *new std::function<void()>;
  return callback;
}

// Relies on the enumerators being consecutive with Count at the end; the step after the last
// feature gives Count, which ends the walk.
GameFeature Next(GameFeature feature) { return static_cast<GameFeature>(static_cast<int>(feature) + 1); }

bool RuleHolds(GameFeature feature) {
  const int chapter = Profile::HeadChapter().value;
  const int record = Profile::HeadChapterRecordTime().value;
  switch (feature) {
    using enum GameFeature;
    case Evolve:
    case ChapterChest:
    case Battle:
      return chapter >= 1;
    case Shop:
      // In chapter 1 a record of exactly 300 is not enough and 301 is; from chapter 2 on the
      // record no longer matters.
      return chapter >= 2 || (chapter == 1 && record > kShopRecordSeconds);
    case Patrol:
    case BattleRevive:
    case ServerLaunch:
    case RookieLogin:
      return chapter >= 2;
    case GrowthFund:
    case GoldPiggy:
      return chapter >= 3 || (chapter == 2 && record >= 1);
    case Trial:
    case DailyReward:
    case Missions:
    case PatrolQuickEarning:
      return chapter >= 3;
    case Equipment:
      // Compares counts only: the rule holds once there are more items than the preset profile
      // starts with.
      return Profile::Inventory().ItemsCount() > std::ssize(Config::ProfilePreset().items);
    case Merge:
      return InventoryLogic::CanAnyItemsMerge(Profile::Inventory());
    case DailyShop:
      return chapter >= 2 && !Profile::Feature::IsTutorialEnable(Shop) &&
             ShopLogic::DailyPacks::CanGemBeClaimedByFree();
    case Count:
      break;
  }
  return false;
}

void WalkToNextPopup(GameFeature feature) {
  for (; feature < GameFeature::Count; feature = Next(feature)) {
    if (!CheckUnlockCondition(feature)) continue;
    // Recorded before the event and the popup, so listeners already find the feature unlocked and
    // a later walk skips it.
    Profile::Feature::AddUnique(feature);
    App::Events::Feature::OnFeatureUnlocked.Raise(feature);
    if (!MustShowPopup(feature)) continue;
    RulePopups::OpenUnlock(feature, [feature] {
      // Runs a copy, since the callback may itself start CheckFeatures and replace the stored one.
      // Guarded keeps its failure from stopping the walk to the next feature.
      if (const std::function<void()> callback = UiCallback()) Guarded(callback);
      CheckFeature(Next(feature));
    });
    return;
  }
}

// Each popup opens the next before it closes. Asking the screen, and keeping no flag, no walk can be left half ended.
bool Checking() { return RulePopups::UnlockShowing(); }

}  // namespace

bool IsFeatureUnlocked(GameFeature feature) { return Profile::Feature::IsExist(feature); }

bool CheckUnlockCondition(GameFeature feature) { return !IsFeatureUnlocked(feature) && RuleHolds(feature); }

bool MustShowPopup(GameFeature feature) {
  using enum GameFeature;
  return feature != BattleRevive && feature != Merge && feature != DailyShop && feature != Battle;
}

Routine CheckFeatures(std::function<void()> onUiCallback) {
  // Stored before the walk starts, because the popup callbacks read it from there.
  UiCallback() = std::move(onUiCallback);
  CheckFeature(GameFeature::Evolve);
  // Waits at least one frame, even when nothing was unlocked, before it first asks whether a popup
  // is showing.
  do {
    co_await NextFrame();
  } while (Checking());
}

// A failure ends the walk, but not the popup's closing or the caller's sequence.
void CheckFeature(GameFeature feature) {
  Guarded([feature] { WalkToNextPopup(feature); });
}

}  // namespace Varrow::FeatureUnlockLogic
