#pragma once

#include <functional>
#include <memory>

#include "game/framework/states/game_state.h"
#include "game/ui/bar_properties.h"

namespace BalanceKit {
struct GoldPiggyModel;
}
namespace GoldPiggy::Presenters {
class GoldPiggyPresenter;
}

namespace Varrow {

class PopupGoldPiggyView;

// Offers the active gold piggy; a full one can be bought through the store for all its gems.
class Popup_GoldPiggyPresenter final : public Quorvel::GameState, public IStatusBarProperty {
 public:
  // A start-up hook: lets the battle's result popups open this one.
  static void OnInitialize();

  Popup_GoldPiggyPresenter();
  ~Popup_GoldPiggyPresenter() override;

  void Describe(Fields& fields) override;

  bool CanShowStatusBar() const override { return true; }
  StatusBarPresenterFlag StatusBarPresentersFlag() const override { return statusBarPresentersFlag; }

  // `closed` may be empty.
  Ref<Popup_GoldPiggyPresenter> Setup(std::function<void()> closed);
  void Purchase(const BalanceKit::GoldPiggyModel& piggy);

  float PreClose() override;

 private:
  // The store's answer, which may come after the popup has gone: the gems are granted all the same.
  static void OnSuccess(Ref<Popup_GoldPiggyPresenter> popup, const BalanceKit::GoldPiggyModel& piggy);
  Routine CloseSoon();

  StatusBarPresenterFlag statusBarPresentersFlag = StatusBarPresenterFlag::Gem;
  Ref<PopupGoldPiggyView> popupGoldPiggyView;

  std::unique_ptr<GoldPiggy::Presenters::GoldPiggyPresenter> goldPiggyPresenter;
  std::function<void()> closed;
};

}  // namespace Varrow
