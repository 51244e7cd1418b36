#include "game/meta/billing/billing_strategy.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/meta/billing/billing_config.h"
#include "game/services/bridge/secrets.h"
#include "game/ui/purchase/popup_purchase.h"

namespace Zyl {
namespace {

using namespace Nimbra;
using Billing::PurchaseStatus;
using Varrow::Popup_Purchase;

bool IsConsumable(const std::string& sku) {
  return BillingConfig::GetPackType(sku) == BillingConfig::PackPurchaseType::Consumable;
}

}  // namespace

void StoreStrategy::Initialize() {
  Billing::Initialize(
      [this](bool result) { Log::Info(Format("{0} Billing initialization result:{1}", Name(), result)); });
}

void StoreStrategy::Purchase(const std::string& sku, TokenCallback onSuccess) {
  if (askedAt >= 0 && Time::UnscaledNow() - askedAt < kAnswerWaitSeconds) {
    Log::Info("{0} Billing Purchase of {1} ignored: another one waits for its answer", Name(), sku);
    return;
  }
  askedAt = Time::UnscaledNow();
  Billing::StartPurchase(sku, [this, sku, onSuccess](PurchaseStatus status, const Billing::PurchaseResult& result) {
    askedAt = -1;
    Log::Info("{0} Billing Purchase result:{1} token:{2}", Name(), EnumName(status), result.ToString());
    if (status == PurchaseStatus::Failed) {
      Popup_Purchase::Open("Purchase Failed", "Failed to fetch data from store.");
    } else if (status == PurchaseStatus::Pending) {
      Popup_Purchase::Open("Pending Payment", "Item is already purchased and the payment is pending.");
    } else if (status == PurchaseStatus::Purchased) {
      const bool consumable = IsConsumable(sku);  // throws for an unlisted product, before anything is granted
      if (onSuccess(result.token)) Finish(result.token, consumable);
    }
  });
}

void StoreStrategy::RequestGetDetails(std::function<void(const std::vector<Billing::Detail>&)> onResultReceived,
                                      std::function<void()> onResultFailed, const std::vector<std::string>& skus) {
  Billing::GetSkuDetails(
      [onResultReceived, onResultFailed](bool success, const std::vector<Billing::Detail>& details) {
        success ? onResultReceived(details) : onResultFailed();
      },
      skus);
}

void StoreStrategy::RestorePurchase(SkuCallback onRestorePack, SkuCallback onPendingPack, TokenCallback wasGranted) {
  Billing::GetPurchases([=, this](bool success, const std::vector<Billing::History>& owned) {
    if (!success) return;
    for (const Billing::History& purchase : owned) {
      if (purchase.status == PurchaseStatus::Pending) {
        onPendingPack(purchase.sku);
      } else if (purchase.status == PurchaseStatus::Acked) {
        onRestorePack(purchase.sku);
      } else if (purchase.status == PurchaseStatus::Purchased && wasGranted(purchase.token)) {
        Guarded([&] { Finish(purchase.token, IsConsumable(purchase.sku)); });
      }
    }
  });
}

void StoreStrategy::Finish(const std::string& token, bool consumable) const {
  const auto report = [this](bool success, const std::string& finished) {
    Log::Info(Format("{0} Billing FinishPurchase Callback success: {1}, token: {2}", Name(), success,
                     Secrets::Mask(finished)));
  };
  Billing::FinishPurchase(token, report, consumable);
}

const std::string& BillingBazaarStrategy::RSA_KEY() {
  static const std::string key = BillingConfig::Instance().bazaarRsaKey;  // read once, on first use
  return key;
}

const std::string& BillingMyketStrategy::RSA_KEY() {
  static const std::string key = BillingConfig::Instance().myketRsaKey;
  return key;
}

}  // namespace Zyl
