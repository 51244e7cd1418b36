#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
// another is not begun: a quick second tap, before the store has shown itself, would otherwise pay twice. Only an
// answer that a purchase waits for grants, and once: one that comes while no purchase waits, or without a token, is
// refused. An answer that comes later than the wait below, when another purchase may have begun meanwhile or the
// store may hand over another one, is for the product that the store's owned purchases give its token, or for nothing
// until the store says.
class StoreStrategy : public IBillingStrategy {
 public:
  // An answer that never comes holds the way for so long at most.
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
    double at = 0;  // unscaled seconds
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

  double askedAt = -1;                // unscaled seconds, while a purchase waits for its answer
  bool starting = false;              // an answer now is the one of the purchase being begun
  std::vector<Asked> waiting;         // purchases not granted yet, one a product, the oldest first
  std::vector<std::string> unplaced;  // tokens of answers whose product the store is asked for
  OwnedCallback restoring;            // the latest restore, until the store has answered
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
