#include "game/meta/billing/billing_strategy.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/task.h"
#include "engine/scene/wait.h"
#include "game/meta/billing/billing_config.h"
#include "game/services/bridge/nimbra_receiver.h"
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

void StoreStrategy::Purchase(const std::string& sku, GrantCallback onSuccess) {
  if (Awaits() && Time::UnscaledNow() - askedAt < kAnswerWaitSeconds) {
    Log::Info("{0} Billing Purchase of {1} ignored: another one waits for its answer", Name(), sku);
    return;
  }
  askedAt = Time::UnscaledNow();
  awaited = sku;
  // Asked for again, the store hands over a purchase of the product that is paid and unfinished.
  std::erase_if(waiting, [&](const Asked& asked) { return asked.sku == sku; });
  waiting.push_back({sku, std::move(onSuccess)});
  Billing::StartPurchase(
      sku, [this](PurchaseStatus status, const Billing::PurchaseResult& result) { OnAnswer(status, result); });
}

void StoreStrategy::AskOwned() {
  Billing::GetPurchases([this](bool success, const std::vector<Billing::History>& owned) {
    // The restore first: what is placed now is granted and finished here, and not finished twice.
    finishedByRestore.clear();
    if (const auto restore = std::exchange(restoring, nullptr)) Guarded([&] { (*restore)(success, owned); });
    Place(success, owned);
  });
}

void StoreStrategy::OnAnswer(PurchaseStatus status, const Billing::PurchaseResult& result) {
  Log::Info("{0} Billing Purchase result:{1} token:{2}", Name(), EnumName(status), result.ToString());
  if (status == PurchaseStatus::Purchased) return OnPurchased(result.token);
  // Repeated, or after the purchase was granted, a failure is no one's to hear of.
  if (!Awaits()) return Refuse(result.token, "no purchase waits for it");
  EndWait();
  // The purchase still waits to be granted: the store may yet complete it, or hand over an unfinished one.
  if (status == PurchaseStatus::Failed) {
    Popup_Purchase::Open("Purchase Failed", "Failed to fetch data from store.");
  } else if (status == PurchaseStatus::Pending) {
    Popup_Purchase::Open("Pending Payment", "Item is already purchased and the payment is pending.");
  }
}

void StoreStrategy::OnPurchased(const std::string& token) {
  if (token.empty()) return Refuse(token, "it has no token");
  if (waiting.empty()) return Refuse(token, "no purchase waits for it");
  Log::Info("{0} Billing Purchase answer: the store is asked what it paid for", Name());
  if (std::ranges::find(unplaced, token) == unplaced.end()) unplaced.push_back(token);
  AskOwned();
}

// A later question takes the answer of an earlier one, so each answer places every token that waits for it.
void StoreStrategy::Place(bool success, const std::vector<Billing::History>& owned) {
  for (const std::string& token : std::exchange(unplaced, {})) {
    if (!success) {
      // Nor can it be told whose answer this was; the player may try again, and is not charged twice.
      EndWait();
      Refuse(token, "the store does not say what it paid for");
      continue;
    }
    const auto paid = std::ranges::find_if(owned, [&](const Billing::History& purchase) {
      return purchase.token == token && purchase.status == PurchaseStatus::Purchased;
    });
    if (paid == owned.end()) {
      Refuse(token, "the store owns no unfinished purchase with it");
      continue;
    }
    if (paid->sku == awaited) EndWait();
    if (std::ranges::find(finishedByRestore, token) != finishedByRestore.end()) continue;  // granted, and finished now
    if (const auto asked = std::ranges::find(waiting, paid->sku, &Asked::sku); asked == waiting.end()) {
      Refuse(token, "no purchase of " + paid->sku + " waits for it");
    } else {
      Guarded([&] { Grant(asked - waiting.begin(), token); });
    }
  }
}

void StoreStrategy::Grant(size_t index, const std::string& token) {
  const Asked asked = waiting[index];
  waiting.erase(waiting.begin() + static_cast<ptrdiff_t>(index));
  const bool consumable = IsConsumable(asked.sku);  // throws for an unlisted product, before anything is granted
  const Granted granted = asked.onSuccess(token);
  // Granted before, the purchase that this answer repeats is not the one that waits, and may be of another type.
  if (!granted.now) waiting.insert(waiting.begin() + static_cast<ptrdiff_t>(index), asked);
  if (granted.saved) Finish(token, granted.now ? consumable : IsConsumable(granted.sku));
}

void StoreStrategy::Refuse(const std::string& token, std::string_view reason) const {
  Log::Warning("{0} Billing Purchase answer with token {1} refused: {2}", Name(), Secrets::Mask(token), reason);
}

void StoreStrategy::RequestGetDetails(std::function<void(const std::vector<Billing::Detail>&)> onResultReceived,
                                      std::function<void()> onResultFailed, const std::vector<std::string>& skus) {
  Billing::GetSkuDetails(
      [onResultReceived, onResultFailed](bool success, const std::vector<Billing::Detail>& details) {
        success ? onResultReceived(details) : onResultFailed();
      },
      skus);
}

void StoreStrategy::RestorePurchase(SkuCallback onRestorePack, SkuCallback onPendingPack, TokenCallback wasGranted,
                                    std::function<void(bool)> onFinished) {
  restoring = std::make_shared<OwnedCallback>([=, this](bool success, const std::vector<Billing::History>& owned) {
    if (!success) return Answer(onFinished, false);
    for (const Billing::History& purchase : owned) {
      if (purchase.status == PurchaseStatus::Pending) {
        onPendingPack(purchase.sku);
      } else if (purchase.status == PurchaseStatus::Acked) {
        onRestorePack(purchase.sku);
      } else if (purchase.status == PurchaseStatus::Purchased && wasGranted(purchase.token)) {
        finishedByRestore.push_back(purchase.token);
        Guarded([&] { Finish(purchase.token, IsConsumable(purchase.sku)); });
      }
    }
    Answer(onFinished, true);
  });
  AskOwned();
  GiveUpUnanswered(restoring, *this);
}

// The restore only holds itself: once it is gone, so may the strategy be.
Task<> StoreStrategy::GiveUpUnanswered(std::weak_ptr<OwnedCallback> restore, StoreStrategy& strategy) {
  co_await UnscaledSeconds(static_cast<float>(kAnswerWaitSeconds));
  const std::shared_ptr<OwnedCallback> unanswered = restore.lock();
  if (!unanswered || unanswered != strategy.restoring) co_return;
  strategy.restoring = nullptr;
  Log::Warning("{0} Billing restore given up: the store did not answer in {1} s", strategy.Name(), kAnswerWaitSeconds);
  (*unanswered)(false, {});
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
