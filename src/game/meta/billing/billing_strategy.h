#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/task.h"
#include "game/services/bridge/billing.h"

namespace Zyl {

// One store's way through a purchase. It must outlive its requests.
class IBillingStrategy {
 public:
  using SkuCallback = std::function<void(const std::string& sku)>;
  // Answers whether the purchase with this token is granted and safely saved.
  using TokenCallback = std::function<bool(const std::string& token)>;
  // What the grant of a purchase made of its token.
  struct Granted {
    bool now = false;    // false when the history already held the token, so that nothing was granted
    bool saved = false;  // the profile, history and all, is on disk
    std::string sku;     // of the product that the token was granted for, which is finished by its own type
  };
  using GrantCallback = std::function<Granted(const std::string& token)>;

  virtual ~IBillingStrategy() = default;

  virtual std::string_view Name() const = 0;  // tags its log lines
  virtual void Initialize() = 0;
  // The purchase is consumed or acknowledged only once `onSuccess` has saved it, so that the store keeps it for as
  // long as a crash could lose it here.
  virtual void Purchase(const std::string& sku, GrantCallback onSuccess) = 0;
  virtual void RequestGetDetails(std::function<void(const std::vector<Nimbra::Billing::Detail>&)> onResultReceived,
                                 std::function<void()> onResultFailed, const std::vector<std::string>& skus) = 0;
  // An unfinished purchase is never restored. One that `wasGranted` was cut short after its save, and is finished.
  // `onFinished` hears whether the store answered, after the packs.
  virtual void RestorePurchase(SkuCallback onRestorePack, SkuCallback onPendingPack, TokenCallback wasGranted,
                               std::function<void(bool)> onFinished) = 0;
};

// The way through a purchase that every store shares; the stores differ only in their name.
//
// The store's answer names no product, and goes to the latest purchase. So while one purchase waits for its answer,
// another is not begun: a quick second tap, before the store has shown itself, would otherwise pay twice. Nor does an
// answer say what it paid for: the store may hand over an unfinished purchase of another product at any time, and a
// forged answer looks like any other. So an answer grants only once the store's owned purchases give its token a
// product, and then that product's purchase, once; one that comes while no purchase waits, or without a token, or
// with a token that the store does not own unfinished, grants nothing.
class StoreStrategy : public IBillingStrategy {
 public:
  // An answer that never comes holds the way for so long at most, and a restore waits for so long.
  static constexpr double kAnswerWaitSeconds = 30;

  void Initialize() override;
  void Purchase(const std::string& sku, GrantCallback onSuccess) override;
  void RequestGetDetails(std::function<void(const std::vector<Nimbra::Billing::Detail>&)> onResultReceived,
                         std::function<void()> onResultFailed, const std::vector<std::string>& skus) override;
  void RestorePurchase(SkuCallback onRestorePack, SkuCallback onPendingPack, TokenCallback wasGranted,
                       std::function<void(bool)> onFinished) override;

 private:
  struct Asked {
    std::string sku;
    GrantCallback onSuccess;
  };

  using OwnedCallback = std::function<void(bool success, const std::vector<Nimbra::Billing::History>& owned)>;

  // The store answers only the latest question for the owned purchases, so every answer serves the restore that waits
  // and places the tokens that wait.
  void AskOwned();
  void Place(bool success, const std::vector<Nimbra::Billing::History>& owned);
  void OnAnswer(Nimbra::Billing::PurchaseStatus status, const Nimbra::Billing::PurchaseResult& result);
  void OnPurchased(const std::string& token);
  void Grant(size_t asked, const std::string& token);
  void Refuse(const std::string& token, std::string_view reason) const;
  void Finish(const std::string& token, bool consumable) const;
  // A restore that the store has not answered in time fails, and a late answer only places tokens.
  static Task<> GiveUpUnanswered(std::weak_ptr<OwnedCallback> restore, StoreStrategy& strategy);
  bool Awaits() const { return askedAt >= 0; }
  void EndWait() { askedAt = -1; }

  double askedAt = -1;                         // unscaled seconds, while the purchase begun last waits for its answer
  std::string awaited;                         // the product of that purchase
  std::vector<Asked> waiting;                  // purchases not granted yet, one a product, the oldest first
  std::vector<std::string> unplaced;           // tokens of answers whose product the store is asked for
  std::vector<std::string> finishedByRestore;  // tokens, from the store's latest answer of owned purchases
  std::shared_ptr<OwnedCallback> restoring;    // the latest restore, until the store has answered or the wait is over
};

// The store that the purchase flow uses.
class BillingGoogleplayStrategy final : public StoreStrategy {
 public:
  std::string_view Name() const override { return "[Googleplay]"; }
};

// The two other stores carry their public key, which the billing configuration authors. The plug-in is always
// started for the first store, so nothing reads it yet.
class BillingBazaarStrategy final : public StoreStrategy {
 public:
  std::string_view Name() const override { return "[Bazaar]"; }
  static const std::string& RSA_KEY();
};

class BillingMyketStrategy final : public StoreStrategy {
 public:
  std::string_view Name() const override { return "[Myket]"; }
  static const std::string& RSA_KEY();
};

}  // namespace Zyl
