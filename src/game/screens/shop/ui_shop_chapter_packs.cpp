/*
 * Offers the chapter packs one at a time, with buttons to page through them. The panel owns the
 * list and the index, and every change of page goes through RefreshPack, which fetches the list
 * anew and sets up the single pack widget again. The widget shows the row and asks ShopLogic to
 * buy it; a successful purchase is claimed there, and the claim's callback brings the panel back
 * to its first pack.
 */
#include "game/screens/shop/ui_shop_chapter_packs.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "game/data/balance/shop_models.h"
#include "game/framework/localization/local_text.h"
#include "game/meta/rewards/reward_info.h"
#include "game/meta/rewards/ui_reward_panel.h"
#include "game/meta/shop/shop_logic.h"
#include "game/screens/shop/store_price.h"

namespace Varrow {

void UiShopChapterPack::Describe(Fields& fields) {
  UiIapPackBase::Describe(fields);
  fields("packParent", packParent).Required();
  fields("packTitle", packTitle).Required();
  fields("noOffPriceText", noOffPriceText).Required();
  fields("rewardPanel", rewardPanel).Required();
}

Ref<UiShopChapterPack> UiShopChapterPack::Setup(Shared<BalanceKit::ShopIapChapterPackModel> row,
                                                std::function<void()> claimed) {
  model = std::move(row);
  onClaimPack = std::move(claimed);
  packTitle->SetFormatedText(model->chapter);
  const std::vector<Node*>& pictures = packParent->Children();
  // Chapters count from 1 and pictures from 0: chapter 3 shows picture 2. A chapter without a
  // picture hides them all.
  for (int i = 0; i < static_cast<int>(pictures.size()); ++i) pictures[i]->SetActive(i == model->chapter - 1);
  rewardPanel->Setup(RewardInfo::Parse(*model));
  // This also runs the UpdatePackageDetail below, which brings the crossed-out price up to date
  // for the new product.
  SetData(model->sku, model->pricePreview);
  return this;
}

void UiShopChapterPack::UpdatePackageDetail() {
  UiIapPackBase::UpdatePackageDetail();
  noOffPriceText->SetActive(Detail().has_value());
  // Six times the store's price, in the store's own format: a price of 0.99 gives 5.94. Until the
  // store's detail is known the text stays hidden, as there is nothing to multiply.
  if (const auto& detail = Detail()) noOffPriceText->SetText(PriceText(*detail, detail->priceAmount * 6.0));
}

// The grant must not depend on this widget: the player may page on, or leave the shop, before the store answers.
void UiShopChapterPack::PurchaseRequest() {
  // Without a Setup there is no row, and so no sku to buy.
  if (!model) return;
  ShopLogic::ChapterPacks::PurchaseChapterPack(
      model->sku, [chapter = model->chapter, claimed = onClaimPack] { OnPurchasedSuccessed(chapter, claimed); });
}

void UiShopChapterPack::OnPurchasedSuccessed(int chapter, std::function<void()> claimed) {
  ShopLogic::ChapterPacks::ClaimPack(chapter, std::move(claimed));
}

void UiShopChapterPackPanel::Describe(Fields& fields) {
  fields("uiChapterPack", uiChapterPack).Required();
  fields("nextPackButton", nextPackButton).Required();
  fields("prevPackButton", prevPackButton).Required();
}

void UiShopChapterPackPanel::Setup() {
  nextPackButton->onClick.Subscribe(this, [this] { ShowNextPack(); });
  prevPackButton->onClick.Subscribe(this, [this] { ShowPrevPack(); });
  RefreshPack();
}

void UiShopChapterPackPanel::OnStart() { Run(Refreshing()); }

// The store's prices may have come meanwhile.
Routine UiShopChapterPackPanel::Refreshing() {
  co_await Seconds(0.05f);
  RefreshPack();
}

void UiShopChapterPackPanel::RefreshPack() {
  Log::Info("Shop RefreshPanel");
  packs = ShopLogic::ChapterPacks::GetChapterPackToPreview();
  const int count = static_cast<int>(packs.size());
  // The list may have shrunk since the last refresh: with index 2 and two packs left, the index
  // becomes 1. The inner max keeps the upper bound at 0 for an empty list, as clamp needs bounds
  // in order.
  currentPackIndex = std::clamp(currentPackIndex, 0, std::max(0, count - 1));
  nextPackButton->SetActive(currentPackIndex < count - 1);
  prevPackButton->SetActive(currentPackIndex > 0);
  SetActive(count > 0);
  // The panel is hidden by now, and at() below would throw on an empty list.
  if (count == 0) return;
  // The claim may finish after the panel is gone, so the callback holds a Ref and tests it before
  // use.
  uiChapterPack->Setup(packs.at(currentPackIndex), [panel = Ref(this)] {
    if (!panel) return;
    panel->currentPackIndex = 0;
    panel->RefreshPack();
  });
}

void UiShopChapterPackPanel::ShowNextPack() {
  // With an empty list this gives -1, which RefreshPack clamps back to 0 before the index is used.
  currentPackIndex = std::min(currentPackIndex + 1, static_cast<int>(packs.size()) - 1);
  RefreshPack();
}

void UiShopChapterPackPanel::ShowPrevPack() {
  currentPackIndex = std::max(currentPackIndex - 1, 0);
  RefreshPack();
}

}  // namespace Varrow
