/*
 * Declares a gem pack widget, built on the shared base for store purchases, and the panel that
 * fills such widgets from the balance rows.
 */
#pragma once

#include <vector>

#include "game/data/balance/shop_models.h"
#include "game/screens/shop/ui_iap_pack_base.h"

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// Gems for money.
class UiShopGemPack final : public UiIapPackBase {
 public:
  void Describe(Fields& fields) override;

  void Setup(const BalanceKit::ShopIapGemPackModel& row);
  void PurchaseRequest() override;
  static void OnPurchasedSuccessed(const BalanceKit::ShopIapGemPackModel& row, Ref<Node> from);

 private:
  Ref<Quorvel::Localization::LocalText> gemCountText;
  // A copy of the row last set up; a purchase takes its own copy from here.
  BalanceKit::ShopIapGemPackModel model;
};

class UiShopGemsPanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<UiShopGemsPanel> Setup();  // a widget for each row, in order

 private:
  std::vector<Ref<UiShopGemPack>> uiGemPacks;
};

}  // namespace Varrow
