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

  virtual ~IBillingStrategy() = default;

  virtual std::string_view Name() const = 0;  // tags its log lines
  virtual void Initialize() = 0;
  // The purchase is consumed or acknowledged only once `onSuccess` has answered true, so that the store keeps it for
  // as long as a crash could lose it here.
  virtual void Purchase(const std::string& sku, TokenCallback onSuccess) = 0;
  virtual void RequestGetDetails(std::function<void(const std::vector<Nimbra::Billing::Detail>&)> onResultReceived,
                                 std::function<void()> onResultFailed, const std::vector<std::string>& skus) = 0;
  // An unfinished purchase is never restored. One that `wasGranted` was cut short after its save, and is finished.
  virtual void RestorePurchase(SkuCallback onRestorePack, SkuCallback onPendingPack, TokenCallback wasGranted) = 0;
};

// The way through a purchase that every store shares; the stores differ only in their name.
class StoreStrategy : public IBillingStrategy {
 public:
  // The store's answer names no product, and goes to the latest purchase. So while one purchase waits for its answer,
  // another is not begun: a quick second tap, before the store has shown itself, would otherwise pay twice, or grant
  // the second product for the first one's payment. An answer that never comes holds the way for so long at most.
  static constexpr double kAnswerWaitSeconds = 30;

  void Initialize() override;
  void Purchase(const std::string& sku, TokenCallback onSuccess) override;
  void RequestGetDetails(std::function<void(const std::vector<Nimbra::Billing::Detail>&)> onResultReceived,
                         std::function<void()> onResultFailed, const std::vector<std::string>& skus) override;
  void RestorePurchase(SkuCallback onRestorePack, SkuCallback onPendingPack, TokenCallback wasGranted) override;

 private:
  void Finish(const std::string& token, bool consumable) const;

  double askedAt = -1;  // unscaled seconds, while a purchase waits for its answer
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
