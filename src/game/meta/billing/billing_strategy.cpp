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

bool IsListed(const std::string& sku) {
  return std::ranges::find(BillingConfig::Packs(), sku, &BillingConfig::PackModel::sku) != BillingConfig::Packs().end();
}

// Paid, whether finished by acknowledging or not; a pending payment is not.
bool IsPaid(const Billing::History& order) {
  return !order.token.empty() && (order.status == PurchaseStatus::Purchased || order.status == PurchaseStatus::Acked);
}

}  // namespace

void StoreStrategy::Initialize() {
  Billing::Initialize(
      [this](bool result) { Log::Info(Format("{0} Billing initialization result:{1}", Name(), result)); });
}

void StoreStrategy::GrantOrdersWith(OrderGrant grant, TokenCallback isRecorded) {
  grantOrder = std::move(grant);
  recorded = std::move(isRecorded);
}

void StoreStrategy::Purchase(const std::string& sku, GrantCallback onSuccess) {
  if (AwaitsPurchaseAnswer() && Time::UnscaledNow() - purchaseAnswerSince < kPurchaseHoldSeconds) {
    Log::Info("{0} Billing Purchase of {1} ignored: another one waits for its answer", Name(), sku);
    return;
  }
  purchaseAnswerSince = Time::UnscaledNow();
  awaitedSku = sku;
  // Asked for again, the store hands over a purchase of the product that is paid and unfinished.
  std::erase_if(ungranted, [&](const Asked& asked) { return asked.sku == sku; });
  ungranted.push_back({sku, std::move(onSuccess)});
  Billing::StartPurchase(
      sku, [this](PurchaseStatus status, const Billing::PurchaseResult& result) { OnAnswer(status, result); });
}

void StoreStrategy::AskOwned() {
  ownedOwed.push_back(Time::UnscaledNow());
  ++ownedAsked;
  Billing::GetPurchases([this](bool success, const std::vector<Billing::History>& owned) { OnOwned(success, owned); });
}

void StoreStrategy::OnOwned(bool success, const std::vector<Billing::History>& owned) {
  if (!ownedOwed.empty()) ownedOwed.pop_front();
  ++ownedAnswers;
  std::vector<std::string> paid;
  std::vector<Billing::History> grantedNow;
  std::vector<Billing::History> asOrders;  // granted with no purchase of this run waiting for them
  const bool restores = restoring && restoreOwedBefore == 0 && restoreByThePlayer;
  for (const Billing::History& order : success ? owned : std::vector<Billing::History>{}) {
    if (!IsPaid(order)) continue;
    paid.push_back(order.token);
    Guarded([&] {
      const Settled settled = Settle(order, restores);
      if (settled != Settled::not_now) grantedNow.push_back(order);
      if (settled == Settled::as_order) asOrders.push_back(order);
    });
  }
  Place(success, paid);
  latest = {success, owned};
  if (!restoring) return;
  // An answer to a question asked before the restore is not the restore's. Yet the paid orders that it grants while
  // the restore waits, which no purchase waited for, are told by the restore: the player asked for them, and the
  // restore's own answer no longer holds them.
  if (restoreOwedBefore > 0) {
    restoreGranted.insert(restoreGranted.end(), asOrders.begin(), asOrders.end());
    return void(--restoreOwedBefore);
  }
  restoreGranted.insert(restoreGranted.end(), grantedNow.begin(), grantedNow.end());
  const auto restore = std::exchange(restoring, nullptr);
  const std::vector<Billing::History> granted = std::exchange(restoreGranted, {});
  Guarded([&] { (*restore)(success, owned, granted); });
}

StoreStrategy::Settled StoreStrategy::Settle(const Billing::History& order, bool restores) {
  if (!IsListed(order.sku)) {
    Refuse(order.token, order.sku + " is not sold");
    return Settled::not_now;
  }
  const bool consumable = IsConsumable(order.sku);
  const bool wasRecorded = recorded && recorded(order.token);
  const auto asked = std::ranges::find(ungranted, order.sku, &Asked::sku);
  // The game acknowledges a product that stays owned once it is granted and saved: a restore gives it back to a
  // history that lacks it, and keeps its token, as the store may have acknowledged it itself; only a purchase of it
  // that waits takes it as its own.
  if (order.status == PurchaseStatus::Acked && !consumable &&
      (wasRecorded || (asked == ungranted.end() && !restores))) {
    return Settled::not_now;
  }
  Granted granted;
  const bool toPurchase = asked != ungranted.end();
  if (toPurchase) {
    const GrantCallback grant = asked->onSuccess;
    const ptrdiff_t index = asked - ungranted.begin();
    ungranted.erase(asked);
    granted = grant(order.token);
    // Granted before, the order is not the one that the purchase waits for.
    if (!granted.now) ungranted.insert(ungranted.begin() + index, {order.sku, grant});
  } else if (grantOrder) {
    granted = grantOrder(order.sku, order.token);
  }
  if (granted.now && order.sku == awaitedSku) StopAwaitingPurchaseAnswer();
  if (granted.saved && (granted.now || wasRecorded)) {
    Finish(order.token, granted.now || !IsListed(granted.sku) ? consumable : IsConsumable(granted.sku));
  }
  if (!granted.now) return Settled::not_now;
  return toPurchase ? Settled::to_purchase : Settled::as_order;
}

void StoreStrategy::OnAnswer(PurchaseStatus status, const Billing::PurchaseResult& result) {
  Log::Info("{0} Billing Purchase result:{1} token:{2}", Name(), EnumName(status), result.ToString());
  // Acknowledged already, a purchase is as paid as one purchased: a consumable is still to be granted and consumed.
  if (status == PurchaseStatus::Purchased || status == PurchaseStatus::Acked) return OnPurchased(result.token);
  // Repeated, or after the purchase was granted, a failure is no one's to hear of.
  if (!AwaitsPurchaseAnswer()) return Refuse(result.token, "no purchase waits for it");
  StopAwaitingPurchaseAnswer();
  // The purchase still waits to be granted: the store may yet complete it, or hand over an unfinished one.
  if (status == PurchaseStatus::Failed) {
    Popup_Purchase::Open("Purchase Failed", "Failed to fetch data from store.");
  } else if (status == PurchaseStatus::Pending) {
    Popup_Purchase::Open("Pending Payment", "Item is already purchased and the payment is pending.");
  }
}

void StoreStrategy::OnPurchased(const std::string& token) {
  if (token.empty()) return Refuse(token, "it has no token");
  if (ungranted.empty()) return Refuse(token, "no purchase waits for it");
  Log::Info("{0} Billing Purchase answer: the store is asked what it paid for", Name());
  if (std::ranges::find(unplaced, token, &Unplaced::token) == unplaced.end())
    unplaced.push_back({token, ownedOwed.size()});
  AskOwned();
}

// The paid orders of the answer are granted by then; a token that the answer does not hold waits for the answer that
// can know of it.
void StoreStrategy::Place(bool success, const std::vector<std::string>& paid) {
  bool askAgain = false;
  for (Unplaced& each : std::exchange(unplaced, {})) {
    const std::string& token = each.token;
    if (std::ranges::find(paid, token) != paid.end()) continue;
    if (each.owedBefore > 0) {
      --each.owedBefore;
      unplaced.push_back(std::move(each));
      askAgain = true;
      continue;
    }
    if (!success) {
      // Nor can it be told whose answer this was; the player may try again, and is not charged twice.
      StopAwaitingPurchaseAnswer();
      Refuse(token, "the store does not say what it paid for");
      continue;
    }
    if (recorded && recorded(token)) continue;  // granted and finished since
    Refuse(token, "the store owns no unfinished purchase with it");
  }
  if (askAgain) AskAgain(alive, *this, ownedAsked);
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

void StoreStrategy::RestorePurchase(SkuCallback onRestorePack, SkuCallback onPendingPack,
                                    std::function<void(bool)> onFinished, bool byThePlayer) {
  restoreByThePlayer = byThePlayer;
  restoring = std::make_shared<OwnedCallback>([=](bool success, const std::vector<Billing::History>& owned,
                                                  const std::vector<Billing::History>& granted) {
    for (const Billing::History& purchase : granted) onRestorePack(purchase.sku);
    if (!success) return Answer(onFinished, false);
    for (const Billing::History& purchase : owned) {
      if (std::ranges::find(granted, purchase.token, &Billing::History::token) != granted.end()) {
        continue;
      } else if (purchase.status == PurchaseStatus::Pending) {
        onPendingPack(purchase.sku);
      } else if (purchase.status == PurchaseStatus::Acked && IsListed(purchase.sku) && !IsConsumable(purchase.sku)) {
        onRestorePack(purchase.sku);
      }
    }
    Answer(onFinished, true);
  });
  // A restore, which only reads, does not wait for questions asked so long ago that their answers are likely lost.
  restoreOwedBefore = static_cast<size_t>(
      std::ranges::count_if(ownedOwed, [](double asked) { return Time::UnscaledNow() - asked < kRestoreWaitSeconds; }));
  restoreGranted.clear();
  AskOwned();
  GiveUpRestore(restoring, *this, ownedAnswers);
}

// The restore only holds itself: once it is gone, so may the strategy be.
// Answered since, though not as often as it was owed, the restore takes the latest answer: an earlier one was lost.
Task<> StoreStrategy::GiveUpRestore(std::weak_ptr<OwnedCallback> restore, StoreStrategy& strategy,
                                    size_t answersBefore) {
  co_await UnscaledSeconds(static_cast<float>(kRestoreWaitSeconds));
  const std::shared_ptr<OwnedCallback> unanswered = restore.lock();
  if (!unanswered || unanswered != strategy.restoring) co_return;
  strategy.restoring = nullptr;
  const std::vector<Billing::History> granted = std::exchange(strategy.restoreGranted, {});
  if (strategy.ownedAnswers > answersBefore) {
    const Owned& latest = strategy.latest;
    (*unanswered)(latest.success, latest.owned, granted);
    co_return;
  }
  Log::Warning("{0} Billing restore given up: the store did not answer in {1} s", strategy.Name(), kRestoreWaitSeconds);
  (*unanswered)(false, {}, granted);
}

Task<> StoreStrategy::AskAgain(std::weak_ptr<const bool> alive, StoreStrategy& strategy, size_t ownedAsked) {
  co_await NextFrame();
  if (!alive.expired() && strategy.ownedAsked == ownedAsked && !strategy.unplaced.empty()) strategy.AskOwned();
}

// Once a run: a later answer of owned purchases may still hold the order, as it was when its question was asked.
void StoreStrategy::Finish(const std::string& token, bool consumable) {
  if (!finished.insert(token).second) return;
  const auto report = [this, alive = std::weak_ptr(alive)](bool success, const std::string& answered) {
    Log::Info(Format("{0} Billing FinishPurchase Callback success: {1}, token: {2}", Name(), success,
                     Secrets::Mask(answered)));
    if (!success && !alive.expired()) finished.erase(answered);  // to be finished with the next answer that holds it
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
