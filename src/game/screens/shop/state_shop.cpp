/*
 * Runs the shop tab: it sets up the five panels, scrolls to a category and shows a due tutorial
 * step. Scrolling and tutorials are two separate routines, each kept in its own handle, so that a
 * new scroll can replace the old one and a second tutorial is not started over a running one. The
 * raycast blocker is the only record of whether the shop takes input, and the tutorial routine
 * switches it on and off.
 */
#include "game/screens/shop/state_shop.h"

#include <algorithm>

#include "engine/canvas/scroll_view.h"
#include "engine/core/time.h"
#include "game/profile/profile.h"
#include "game/screens/navigator/navigator.h"
#include "game/screens/shop/ui_shop_chapter_packs.h"
#include "game/screens/shop/ui_shop_coin_packs.h"
#include "game/screens/shop/ui_shop_crates.h"
#include "game/screens/shop/ui_shop_daily.h"
#include "game/screens/shop/ui_shop_gem_packs.h"
#include "game/screens/tutorial/tutorial_logic.h"
#include "game/screens/tutorial/ui_tutorial_panel.h"

namespace Varrow {
namespace {

constexpr float kTutorialDelay = 1;  // seconds

// The five sections sit a quarter of the range apart, so their order here must match the order in
// the scroll. None goes to the top, like ChapterPack.
float Destination(ShopCategoryTarget target) {
  switch (target) {
    case ShopCategoryTarget::ChapterPack:
      return 1;
    case ShopCategoryTarget::DailyShop:
      return 0.75f;
    case ShopCategoryTarget::SupplyCrate:
      return 0.5f;
    case ShopCategoryTarget::GemPacks:
      return 0.25f;
    case ShopCategoryTarget::CoinPacks:
      return 0;
    case ShopCategoryTarget::None:
      break;
  }
  return 1;
}

}  // namespace

void State_Shop::Describe(Fields& fields) {
  fields("statusBarPresenterFlag", statusBarPresenterFlag);
  fields("scrollRect", scrollRect).Required();
  fields("scrollDuration", scrollDuration).Positive();
  fields("chapterPackPanel", chapterPackPanel).Required();
  fields("dailyPanel", dailyPanel).Required();
  fields("supplyCratePanel", supplyCratePanel).Required();
  fields("gemsPanel", gemsPanel).Required();
  fields("coinsPanel", coinsPanel).Required();
  fields("armyTutorialPanel", armyTutorialPanel).Required();
  fields("dailyShopTutorialPanel", dailyShopTutorialPanel).Required();
  fields("raycastBlocker", raycastBlocker).Required();
}

bool State_Shop::Interactable() const { return !raycastBlocker->ActiveSelf(); }

void State_Shop::SetInteractable(bool interactable) { raycastBlocker->SetActive(!interactable); }

Ref<State_Shop> State_Shop::Setup(ShopCategoryTarget category, std::function<void()> closed) {
  onClose = std::move(closed);
  chapterPackPanel->Setup();
  dailyPanel->Setup();
  supplyCratePanel->Setup();
  gemsPanel->Setup();
  coinsPanel->Setup();
  // A due shop tutorial overrides the requested category, since its panel points at the army
  // crate's button in the crates section.
  const bool tutorial = Profile::Feature::IsTutorialEnable(GameFeature::Shop);
  return SrollToTabTarget(tutorial ? ShopCategoryTarget::SupplyCrate : category, 0);
}

Ref<State_Shop> State_Shop::SrollToTabTarget(ShopCategoryTarget target, float delay) {
  // Two scrolls running together would both write the position, so the former one ends first.
  scrolling.Stop();
  scrolling = Run(Scrolling(Destination(target), delay));
  return this;
}

void State_Shop::OnStart() { tutorials = Run(Starting()); }

// The shop may stand anywhere by now, so it first brings the daily gems into view.
void State_Shop::CheckTutorials() {
  if (tutorials.Running()) return;
  // The same precedence as in Starting: while the shop's own tutorial is due, the daily one waits,
  // and the list is not moved for it.
  const bool daily = !Profile::Feature::IsTutorialEnable(GameFeature::Shop) &&
                     Profile::Feature::IsTutorialEnable(GameFeature::DailyShop);
  if (daily) SrollToTabTarget(ShopCategoryTarget::DailyShop, 0);
  tutorials = Run(Starting());
}

Routine State_Shop::Starting() {
  co_await NextFrame();
  // Input stays blocked from here until the awaited check has finished; with no tutorial due it is
  // released again at once.
  SetInteractable(false);
  if (Profile::Feature::IsTutorialEnable(GameFeature::Shop)) {
    armyTutorialPanel->Setup(supplyCratePanel->ArmyButton());
    co_await armyTutorialPanel->Check(kTutorialDelay);
  } else if (Profile::Feature::IsTutorialEnable(GameFeature::DailyShop)) {
    // One run handles one tutorial at most. If this one becomes due after the shop's, it takes
    // another run to show it.
    dailyShopTutorialPanel->Setup(dailyPanel->GemPackButton(), TutorialLogic::StartChecking);
    co_await dailyShopTutorialPanel->Check(kTutorialDelay);
  }
  SetInteractable(true);
}

// The scroll view counts 1 at the top. Going down always starts from the top; going up creeps until it would pass.
Routine State_Shop::Scrolling(float destination, float delay) {
  // Leftover speed from a swipe would otherwise go on moving the list against the positions set
  // below.
  scrollRect->SetVelocity(Vec2(0));
  co_await EndOfFrame();
  if (delay > 0) co_await Seconds(delay);
  if (scrollRect->NormalizedPosition() > destination) {
    for (float elapsed = 0;; elapsed += Time::Delta()) {
      const float t = std::clamp(elapsed / scrollDuration, 0.0f, 1.0f);
      // The first pass has t = 0 and puts the list at the top. For destination 0.25, half of
      // scrollDuration gives 1 + 0.5 * (0.25 - 1) = 0.625, and t = 1 lands exactly on 0.25.
      scrollRect->SetNormalizedPosition(1 + t * (destination - 1));
      if (t >= 1) co_return;
      co_await NextFrame();
    }
  }
  while (true) {
    const float next = scrollRect->NormalizedPosition() + scrollDuration * Time::Delta();
    // A list already at its destination comes here too, and ends without moving as soon as a step
    // would pass it.
    if (next > destination) co_return;
    scrollRect->SetNormalizedPosition(next);
    co_await NextFrame();
  }
}

float State_Shop::PreClose() {
  // Emptied before it is called, so the callback runs at most once for each Setup.
  if (const auto closed = std::exchange(onClose, nullptr)) Guarded(closed);
  return GameState::PreClose();
}

void State_Shop::Back() {
  // Both panels are hidden, whichever was showing, before the navigator leaves the shop.
  armyTutorialPanel->SetActive(false);
  dailyShopTutorialPanel->SetActive(false);
  Navigator::Back();
}

}  // namespace Varrow
