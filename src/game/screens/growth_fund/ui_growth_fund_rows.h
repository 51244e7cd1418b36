#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/shared.h"
#include "game/data/balance/shop_models.h"
#include "game/data/reward_model.h"
#include "game/screens/shop/ui_iap_pack_base.h"

class Image;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

struct GrowthFundPackRewardProfileModel;

// One of the three packs at the top of the ladder. The free one has nothing to sell.
class UiGrowthFundIapPack final : public UiIapPackBase {
 public:
  Ref<UiGrowthFundIapPack> Setup(const BalanceKit::GrowthFundPackModel& row);
  void PurchaseRequest() override;  // the store's price stays once it is known
  static void OnPurchasedSuccessed(int packId, Ref<UiGrowthFundIapPack> pack);  // `pack` may be gone

 private:
  void ShowPurchaseButton();

  std::optional<BalanceKit::GrowthFundPackModel> model;
};

// The rung between two rows, with the row's level.
class UiGrowthFundLevelBar final : public Component {
 public:
  void Describe(Fields& fields) override;

  // `alignment` is 1 for the first row, -1 for the last and 0 between.
  void Set(int level, bool active, int alignment);

 private:
  Ref<Quorvel::Localization::LocalText> levelText;
  Ref<Node> upPanel;
  Ref<Node> downPanel;
  Ref<Node> upDeactivePanel;
  Ref<Node> downDeacitvePanel;
  Ref<Node> playerLevelDeactivePanel;
};

// One cell: a pack's reward at one level, claimed by a tap.
class UiGrowthFundRewardPresenter final : public Component {
 public:
  using Callback = std::function<void(Ref<UiGrowthFundRewardPresenter>)>;

  struct UiGrowthFundRewardContainer {
    void Describe(Fields& fields);

    Ref<Node> activePanel;
    Ref<Image> activeIcon;
    Ref<Node> deActivePanel;
    Ref<Image> deActiveIcon;
  };
  struct RewardItem {
    void Describe(Fields& fields);

    RewardType type = RewardType::Coin;
    UiGrowthFundRewardContainer container;
  };

  void Describe(Fields& fields) override;

  void Setup(Callback notReady, Callback claim);
  void Refresh(Shared<GrowthFundPackRewardProfileModel> entry, std::optional<BalanceKit::GrowthFundRewardModel> row,
               bool active);
  void OnClick();

  bool IsActive() const { return isActive; }
  bool IsLocked() const;
  bool IsClaimed() const;
  const std::optional<BalanceKit::GrowthFundRewardModel>& Model() const { return model; }

 private:
  Ref<Node> activePanel;
  Ref<Node> deactivePanel;
  Ref<Button> button;
  Ref<Node> claimedPanel;
  Ref<Quorvel::Localization::LocalText> rewardValueText;
  Ref<Node> lockPanel;
  std::vector<RewardItem> uiRewardItems;

  std::optional<BalanceKit::GrowthFundRewardModel> model;
  Shared<GrowthFundPackRewardProfileModel> profileModel;
  Callback onNotReady;
  Callback onClaim;
  bool isActive = false;
};

// One milestone level: a cell for each pack.
class UiGrowthFundRewardRow final : public Component {
 public:
  using Callback = UiGrowthFundRewardPresenter::Callback;

  void Describe(Fields& fields) override;

  Ref<UiGrowthFundRewardRow> Setup(int level, int alignment, Callback notReady, Callback claim);
  void Refresh();
  bool IsActive() const;

 private:
  Ref<UiGrowthFundLevelBar> levelBar;
  Ref<UiGrowthFundRewardPresenter> freeItem;
  Ref<UiGrowthFundRewardPresenter> pack1Item;
  Ref<UiGrowthFundRewardPresenter> pack2Item;

  int playerLevel = 0;
};

}  // namespace Varrow
