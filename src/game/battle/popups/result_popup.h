#pragma once

#include <functional>
#include <memory>

#include "game/framework/states/game_state.h"
#include "game/ui/bar_properties.h"

class Button;
class UiRewardPanel;

namespace GoldPiggy::Presenters {
class GoldPiggyPresenter;
}

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class EndGameGoldPiggyView;

// What a won and a lost battle both end with: the level, the kills, the rewards and the gold piggy's share.
class ResultPopup : public Quorvel::GameState, public IStatusBarProperty {
 public:
  // Opens the offer of a full gold piggy. The shop sets it; until then the piggy's button stays hidden.
  static inline std::function<void()> openGoldPiggyPopup;

  ~ResultPopup() override;

  void Describe(Fields& fields) override;

  void PreOpen() override;
  float PreClose() override;
  void Back() override {}
  void Close();

  bool CanShowStatusBar() const override { return false; }
  StatusBarPresenterFlag StatusBarPresentersFlag() const override { return {}; }

 protected:
  using LocalText = Quorvel::Localization::LocalText;

  explicit ResultPopup(float percentPerMinute);

  // A `rateOverride` above 0 takes the place of `percentPerMinute`.
  void ShowResult(std::function<void()> closed, float rateOverride);

 private:
  void ShowTitle();
  Routine FillGoldPiggy(float surviveTime, float rate);

  Ref<Button> closeButton;
  Ref<Button> statsButton;
  Ref<LocalText> levelNumberTitle;
  Ref<LocalText> killCountText;
  Ref<UiRewardPanel> rewardPanel;
  Ref<Node> noRewardsNote;
  Ref<Button> goldPiggyPiggyButton;
  Ref<EndGameGoldPiggyView> endGameGoldPiggyView;
  float percentPerMinute;  // of a piggy, for the time survived

  std::unique_ptr<GoldPiggy::Presenters::GoldPiggyPresenter> goldPiggyPresenter;
  std::function<void()> onClose;
};

}  // namespace Varrow
