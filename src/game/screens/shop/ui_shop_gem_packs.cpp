/*
 * Shows the gem packs sold for money and starts their purchase. The panel fills its widgets from
 * the balance rows by index; a widget passes its sku to the shop logic, and on success the row it
 * was bought with is claimed.
 */
#include "game/screens/shop/ui_shop_gem_packs.h"

#include "game/data/balance/shop_lookups.h"
#include "game/framework/localization/local_text.h"
#include "game/meta/shop/shop_logic.h"

namespace Varrow {

void UiShopGemPack::Describe(Fields& fields) {
  UiIapPackBase::Describe(fields);
  fields("gemCountText", gemCountText).Required();
}

void UiShopGemPack::Setup(const BalanceKit::ShopIapGemPackModel& row) {
  model = row;
  gemCountText->SetText(std::to_string(row.gemReward));
  SetData(row.sku, row.pricePreview);
}

// The row is taken now, and the gems fly from here only if this widget is still shown when the store answers.
void UiShopGemPack::PurchaseRequest() {
  ShopLogic::GemPacks::PurchaseGemPack(model.sku,
                                       [row = model, from = Ref(GetNode())] { OnPurchasedSuccessed(row, from); });
}

void UiShopGemPack::OnPurchasedSuccessed(const BalanceKit::ShopIapGemPackModel& row, Ref<Node> from) {
  ShopLogic::GemPacks::ClaimPack(row, std::move(from));
}

void UiShopGemsPanel::Describe(Fields& fields) { fields("uiGemPacks", uiGemPacks); }

Ref<UiShopGemsPanel> UiShopGemsPanel::Setup() {
  const auto& rows = BalanceKit::BalanceUtils::Shop::GemPacks();
  for (std::size_t i = 0; i < uiGemPacks.size(); ++i) {
    // With six widgets and four rows the last two are hidden, and a row beyond the widgets is not
    // shown.
    uiGemPacks[i]->SetActive(i < rows.size());
    if (i < rows.size()) uiGemPacks[i]->Setup(rows[i]);
  }
  return this;
}

}  // namespace Varrow
