/*
 * Keeps the price and the buy button of a pack in step with the store. SetData names the product
 * and shows a default price, which the store's own replaces as soon as its detail is found, either
 * at once or on a later billing event. Taps go to the subclass through PurchaseRequest.
 */
#include "game/screens/shop/ui_iap_pack_base.h"

#include "engine/canvas/button.h"
#include "game/data/app_events.h"
#include "game/framework/localization/local_text.h"
#include "game/meta/billing/billing_logic.h"

namespace Varrow {

void UiIapPackBase::Describe(Fields& fields) {
  fields("purchaseButton", purchaseButton).Required();
  fields("priceText", priceText).Required();
  fields("_sku", _sku);
}

void UiIapPackBase::OnCreate() {
  // Drops earlier subscriptions, so that one tap makes one request.
  purchaseButton->onClick.Clear();
  purchaseButton->onClick.Subscribe(this, [this] { PurchaseRequest(); });
  App::Events::Purchase::OnBillingDetailsUpdated.Subscribe(this, [this] { UpdatePackageDetail(); });
}

void UiIapPackBase::SetData(std::string sku, const std::string& defaultPrice) {
  // The old product's detail must not pass for the new one's; with the same sku it is kept.
  if (sku != _sku) detail.reset();
  _sku = std::move(sku);
  // The default goes first, so that a store price that is already known overwrites it.
  SetPackagePrice(defaultPrice);
  UpdatePackageDetail();
}

bool UiIapPackBase::Interactable() const { return purchaseButton->Interactable(); }

void UiIapPackBase::SetInteractable(bool value) { purchaseButton->SetInteractable(value); }

void UiIapPackBase::UpdatePackageDetail() {
  if (_sku.empty()) return;
  // When nothing is found, the last detail and the shown price stay as they are.
  if (auto found = Zyl::BillingLogic::TryGetPackDetail(_sku)) {
    detail = std::move(found);
    SetPackagePrice(detail->priceFormatted);
  }
}

void UiIapPackBase::SetPackagePrice(const std::string& displayPrice) {
  _packagePrice = displayPrice;
  priceText->SetText(displayPrice);
}

void EventIapPack::Describe(Fields& fields) {
  UiIapPackBase::Describe(fields);
  fields("PurchaseRequested", PurchaseRequested);
}

}  // namespace Varrow
