#pragma once

#include <functional>

#include "game/framework/states/game_state.h"
#include "game/screens/navigator/shop_category_target.h"
#include "game/ui/bar_properties.h"

class ScrollView;

namespace Varrow {

class UiShopChapterPackPanel;
class UiShopCoinsPanel;
class UiShopDailyPanel;
class UiShopGemsPanel;
class UiShopSupplyCratePanel;
class UiTutorialPanel;

// The shop tab: one long scroll of chapter packs, the daily offers, the crates, gem packs and coin packs.
class State_Shop final : public Quorvel::GameState, public INavigatorProperty, public IStatusBarProperty {
 public:
  void Describe(Fields& fields) override;

  bool CanShowNavigator() const override { return true; }
  bool CanShowStatusBar() const override { return true; }
  StatusBarPresenterFlag StatusBarPresentersFlag() const override { return statusBarPresenterFlag; }

  bool Interactable() const;
  void SetInteractable(bool interactable);

  // Scrolls at once to `category`, or to the crates while the shop's tutorial is due.
  Ref<State_Shop> Setup(ShopCategoryTarget category, std::function<void()> closed);
  Ref<State_Shop> SrollToTabTarget(ShopCategoryTarget target, float delay);

  // Shows the shop's next tutorial step, if one is due, unless one is on its way. The shop tab does this when it is
  // tapped on the shop itself, as a tutorial that began elsewhere asks.
  void CheckTutorials();

  float PreClose() override;
  void Back() override;

 private:
  void OnStart() override;

  Routine Starting();
  Routine Scrolling(float destination, float delay);

  StatusBarPresenterFlag statusBarPresenterFlag =
      StatusBarPresenterFlag::Coin | StatusBarPresenterFlag::Gem | StatusBarPresenterFlag::Energy;
  Ref<ScrollView> scrollRect;
  float scrollDuration = 0.5f;  // seconds
  Ref<UiShopChapterPackPanel> chapterPackPanel;
  Ref<UiShopDailyPanel> dailyPanel;
  Ref<UiShopSupplyCratePanel> supplyCratePanel;
  Ref<UiShopGemsPanel> gemsPanel;
  Ref<UiShopCoinsPanel> coinsPanel;
  Ref<UiTutorialPanel> armyTutorialPanel;
  Ref<UiTutorialPanel> dailyShopTutorialPanel;
  Ref<Node> raycastBlocker;

  RoutineHandle scrolling;
  RoutineHandle tutorials;
  std::function<void()> onClose;
};

}  // namespace Varrow
