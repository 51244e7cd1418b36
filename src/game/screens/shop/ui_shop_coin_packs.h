#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/balance/shop_models.h"

class Button;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// Coins worth so many hours of patrol, for gems. The first pack is also free once a day, and then for an ad.
class UiShopCoinPack final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const BalanceKit::ShopCoinPackModel& row);  // for gems
  void SetupByAdOrFree(const BalanceKit::ShopCoinPackModel& row);
  void PurchasePack();

 private:
  void ShowValue(const BalanceKit::ShopCoinPackModel& row);
  void EarnCoins(const char* item);
  void ClaimFree();
  void ClaimWithAd();

  Ref<Button> purchaseButton;
  Ref<Quorvel::Localization::LocalText> coinValueText;
  Ref<Quorvel::Localization::LocalText> patrolValueText;
  Ref<Node> gemPricePanel;
  Ref<Quorvel::Localization::LocalText> gemPriceText;
  Ref<Node> adPricePanel;
  Ref<Quorvel::Localization::LocalText> adCountText;
  Ref<Node> freePanel;

  BalanceKit::ShopCoinPackModel model;
  int coinValue = 0;
};

class UiShopCoinsPanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<UiShopCoinsPanel> Setup();

 private:
  std::vector<Ref<UiShopCoinPack>> uiCoinPacks;
};

}  // namespace Varrow
