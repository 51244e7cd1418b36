#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/framework/states/game_state.h"
#include "game/ui/bar_properties.h"

namespace Varrow {

class UiGrowthFundIapPack;
class UiGrowthFundRewardPresenter;
class UiGrowthFundRewardRow;

// The growth fund as a ladder of milestone levels, with a cell for each pack, and the two paid packs on sale at the
// top.
class Popup_GrowthFund final : public Quorvel::GameState, public IStatusBarProperty {
 public:
  void Describe(Fields& fields) override;

  bool CanShowStatusBar() const override { return true; }
  StatusBarPresenterFlag StatusBarPresentersFlag() const override { return statusBarPresenterFlag; }

  Ref<Popup_GrowthFund> Setup(std::function<void()> closed);
  void CreateRewardRows();
  void RefreshRewards();

  float PreClose() override;

 private:
  void OnNotReadyReward(Ref<UiGrowthFundRewardPresenter> presenter);
  void OnClaimReward(Ref<UiGrowthFundRewardPresenter> presenter);
  void OnPackPurchasedSuccessed(const std::string& sku);  // whatever was bought, the rows are drawn again

  StatusBarPresenterFlag statusBarPresenterFlag = StatusBarPresenterFlag::Coin | StatusBarPresenterFlag::Gem;
  Ref<UiGrowthFundIapPack> freePack;
  Ref<UiGrowthFundIapPack> pack1;
  Ref<UiGrowthFundIapPack> pack2;
  Ref<Node> content;
  Ref<Node> activeUpPanel;
  Ref<Node> deactiveUpPanel;
  Ref<Node> activeDownPanel;
  Ref<Node> deactiveDownPanel;
  Ref<UiGrowthFundRewardRow> rewardRowPrefab;
  Ref<Node> headPlayerLevelSeprator;

  std::vector<Ref<UiGrowthFundRewardRow>> uiRows;
  std::function<void()> onClose;
};

}  // namespace Varrow
