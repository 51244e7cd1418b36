#pragma once

#include <functional>
#include <vector>

#include "engine/core/shared.h"
#include "game/screens/shop/ui_iap_pack_base.h"

class UiRewardPanel;

namespace BalanceKit {
struct ShopIapChapterPackModel;
}

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// The pack of one chapter, sold for money: its picture, what it gives, and a crossed-out price beside the real one.
class UiShopChapterPack final : public UiIapPackBase {
 public:
  void Describe(Fields& fields) override;

  Ref<UiShopChapterPack> Setup(Shared<BalanceKit::ShopIapChapterPackModel> row, std::function<void()> claimed);
  void UpdatePackageDetail() override;
  void PurchaseRequest() override;
  // Takes what the purchase was asked for, and no widget: the player may have paged on or left the shop by then.
  static void OnPurchasedSuccessed(int chapter, std::function<void()> claimed);

 private:
  Ref<Node> packParent;  // a picture for each chapter, in order
  Ref<Quorvel::Localization::LocalText> packTitle;
  Ref<Quorvel::Localization::LocalText> noOffPriceText;
  Ref<UiRewardPanel> rewardPanel;

  Shared<BalanceKit::ShopIapChapterPackModel> model;
  std::function<void()> onClaimPack;
};

// Pages through the chapter packs that can be bought now. It hides itself when there are none.
class UiShopChapterPackPanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup();
  void RefreshPack();
  void ShowNextPack();
  void ShowPrevPack();

 private:
  void OnStart() override;
  Routine Refreshing();

  Ref<UiShopChapterPack> uiChapterPack;
  Ref<Button> nextPackButton;
  Ref<Button> prevPackButton;

  int currentPackIndex = 0;
  std::vector<Shared<BalanceKit::ShopIapChapterPackModel>> packs;
};

}  // namespace Varrow
