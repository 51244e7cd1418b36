#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "game/services/logic/analytics_names.h"

class Button;
class UiRewardPanel;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class UiRewardPresenter;
struct ShopDailyPackProfileModel;

// The day's gems: taken free once, then for ads, then claimed.
class UiShopDailyGemPack final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(int gems);
  void PurchasePack();
  Ref<Button> GetButton() const { return button; }

 private:
  void Earn(Zyl::Analytics::Place place, const char* item);

  Ref<Button> button;
  Ref<UiRewardPresenter> gemPresenter;
  Ref<Node> claimedPanel;
  Ref<Node> freePanel;
  Ref<Node> adPricePanel;
  Ref<Quorvel::Localization::LocalText> adCountText;

  int gemValue = 0;
};

// One of the day's offers: design cards for coins, or an item for gems, at a discount.
class UiShopDailyPack final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(Shared<ShopDailyPackProfileModel> offer);
  bool CanPurchase() const;
  int Price() const { return price; }

  // Pays and grants, or else says what is short. Nothing happens twice for one offer.
  static void Buy(Shared<ShopDailyPackProfileModel> offer, int price, Ref<UiShopDailyPack> widget);
  static bool SpendCost(const ShopDailyPackProfileModel& offer, int price);  // false, and nothing spent, when short

 private:
  void OnTapped();
  void ClaimPack();

  Ref<Button> button;
  Ref<Quorvel::Localization::LocalText> packTitle;
  Ref<UiRewardPanel> rewardPanel;
  Ref<Node> claimedPanel;
  Ref<Node> gemPricePanel;
  Ref<Quorvel::Localization::LocalText> gemPriceText;
  Ref<Node> coinPricePanel;
  Ref<Quorvel::Localization::LocalText> coinPriceText;
  Ref<Node> offPanel;
  Ref<Node> lowOffLabel;
  Ref<Node> mediumOffLabel;
  Ref<Node> highOffLabel;
  Ref<Quorvel::Localization::LocalText> offValueText;

  Shared<ShopDailyPackProfileModel> profileModel;
  int price = 0;  // after the discount
};

// The daily gem pack and the five offers, with the time to the next day's.
class UiShopDailyPanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<UiShopDailyPanel> Setup();
  Ref<Button> GemPackButton() const;
  const std::vector<Ref<UiShopDailyPack>>& Packs() const { return uiPacks; }

 private:
  Routine CountingDown();

  Ref<UiShopDailyGemPack> gemPack;
  Ref<UiShopDailyPack> packPrefab;  // the sample, gone after Setup
  Ref<Quorvel::Localization::LocalText> refreshTimeText;

  std::vector<Ref<UiShopDailyPack>> uiPacks;
};

}  // namespace Varrow
