#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>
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
  // Answers whether the history holds the token, so that what it paid for was granted.
  using TokenCallback = std::function<bool(const std::string& token)>;
  // What the grant of a purchase made of its token.
  struct Granted {
    bool now = false;    // false when nothing was granted: the history already held the token, or no grant knew it
    bool saved = false;  // the profile, history and all, is on disk
    std::string sku;     // of the product that the token was granted for, which is finished by its own type
  };
  using GrantCallback = std::function<Granted(const std::string& token)>;
  // Grants a paid order of this product that no purchase of this run waits for.
  using OrderGrant = std::function<Granted(const std::string& sku, const std::string& token)>;

  virtual ~IBillingStrategy() = default;

  virtual std::string_view Name() const = 0;  // tags its log lines
  virtual void Initialize() = 0;
  // Every paid order that the store owns and the history lacks is granted with `grant` once the store names it,
  // unless a purchase of its product waits, whose own grant takes it.
  virtual void GrantOrdersWith(OrderGrant grant, TokenCallback recorded) = 0;
  // The purchase is consumed or acknowledged only once `onSuccess` has saved it, so that the store keeps it for as
  // long as a crash could lose it here.
  virtual void Purchase(const std::string& sku, GrantCallback onSuccess) = 0;
  virtual void RequestGetDetails(std::function<void(const std::vector<Nimbra::Billing::Detail>&)> onResultReceived,
                                 std::function<void()> onResultFailed, const std::vector<std::string>& skus) = 0;
  // Asks the store for its owned purchases. `onRestorePack` hears of each product that the answer granted and of each
  // acknowledged one that stays owned, `onPendingPack` of each payment pending, and `onFinished` whether the store
  // answered, after them. An unfinished order is granted before it is told. Asked for by the player, the restore also
  // grants and records each product that stays owned whose token the history lacks.
  virtual void RestorePurchase(SkuCallback onRestorePack, SkuCallback onPendingPack,
                               std::function<void(bool)> onFinished, bool byThePlayer) = 0;
};

// The way through a purchase that every store shares; the stores differ only in their name.
//
// The store's answer names no product, and goes to the latest purchase. So while one purchase waits for its answer,
// another is not begun: a quick second tap, before the store has shown itself, would otherwise pay twice. Nor does an
// answer say what it paid for: the store may hand over an unfinished purchase of another product at any time, and a
// forged answer looks like any other. So an answer grants nothing of itself: the store's owned purchases name each
// paid order's product, and each answer of them grants every paid order whose token the history lacks, once, to the
// purchase of its product that waits or else through the product's own grant. A purchase answer whose token no such
// answer holds grants nothing.
//
// The store has one slot for the answer of owned purchases. Each question puts its callback there in place of the one
// before, and the store answers every question in turn, however late, each answer going to the callback in the slot
// when it comes. So every question is asked with the same callback, `OnOwned`, which counts the answers still owed:
// the next answer is the one of the oldest question still unanswered, and knows only of the tokens that came before
// that question was asked. A question is never given up for, as the store may answer it at any time; one whose answer
// is lost only makes a later token wait for one answer more.
class StoreStrategy : public IBillingStrategy {
 public:
  // How long the purchase begun last holds the way while its answer does not come: no other purchase begins until
  // then.
  static constexpr double kPurchaseHoldSeconds = 30;
  // How long a restore waits for the store's owned purchases before it fails; questions asked longer ago than this are
  // taken as lost, and a restore does not wait for their answers.
  static constexpr double kRestoreWaitSeconds = 30;

  void Initialize() override;
  void GrantOrdersWith(OrderGrant grant, TokenCallback recorded) override;
  void Purchase(const std::string& sku, GrantCallback onSuccess) override;
  void RequestGetDetails(std::function<void(const std::vector<Nimbra::Billing::Detail>&)> onResultReceived,
                         std::function<void()> onResultFailed, const std::vector<std::string>& skus) override;
  void RestorePurchase(SkuCallback onRestorePack, SkuCallback onPendingPack, std::function<void(bool)> onFinished,
                       bool byThePlayer) override;

 private:
  struct Asked {
    std::string sku;
    GrantCallback onSuccess;
  };

  // Hears the store's answer of owned purchases, with the paid orders granted since the restore asked: by this answer,
  // or by the answers of questions asked before it, which came meanwhile.
  using OwnedCallback = std::function<void(bool success, const std::vector<Nimbra::Billing::History>& owned,
                                           const std::vector<Nimbra::Billing::History>& granted)>;

  struct Owned {
    bool success = false;
    std::vector<Nimbra::Billing::History> owned;
  };

  // A purchase answer's token, until an answer of owned purchases that can know of it holds it or not.
  struct Unplaced {
    std::string token;
    size_t owedBefore = 0;  // answers of owned purchases owed when it came, which cannot know of it
  };

  void AskOwned();
  void OnOwned(bool success, const std::vector<Nimbra::Billing::History>& owned);
  // Whether it granted the order now, and to whom.
  enum class Settled { not_now, to_purchase, as_order };
  // The player's restore's own answer also grants, and so records, a product that stays owned which the history lacks.
  Settled Settle(const Nimbra::Billing::History& order, bool restores);
  void Place(bool success, const std::vector<std::string>& paid);
  void OnAnswer(Nimbra::Billing::PurchaseStatus status, const Nimbra::Billing::PurchaseResult& result);
  void OnPurchased(const std::string& token);
  void Refuse(const std::string& token, std::string_view reason) const;
  void Finish(const std::string& token, bool consumable);
  // A restore whose answer has not come in time fails; the late answer then only grants.
  static Task<> GiveUpRestore(std::weak_ptr<OwnedCallback> restore, StoreStrategy& strategy, size_t answersBefore);
  // The question is asked again once the answer that did not hold a token has run, unless another has been asked
  // meanwhile.
  static Task<> AskAgain(std::weak_ptr<const bool> alive, StoreStrategy& strategy, size_t ownedAsked);
  bool AwaitsPurchaseAnswer() const { return purchaseAnswerSince >= 0; }
  void StopAwaitingPurchaseAnswer() { purchaseAnswerSince = -1; }

  OrderGrant grantOrder;            // of a paid order that no purchase waits for
  TokenCallback recorded;           // whether the history holds a token
  double purchaseAnswerSince = -1;  // unscaled seconds, while the purchase begun last awaits its purchase answer
  std::string awaitedSku;           // the product of that purchase
  std::vector<Asked> ungranted;     // purchases that no paid order has been granted to yet, one a product, oldest first
  std::vector<Unplaced> unplaced;   // tokens of purchase answers, until an answer of owned purchases places them
  std::deque<double> ownedOwed;     // when each question of owned purchases not answered yet was asked, in unscaled s
  size_t ownedAnswers = 0;          // of owned purchases, ever
  Owned latest;                     // the latest answer of owned purchases
  size_t ownedAsked = 0;            // questions of owned purchases, ever
  std::set<std::string> finished;   // tokens sent to be consumed or acknowledged, and not refused
  std::shared_ptr<OwnedCallback> restoring;  // the latest restore, until the store has answered or its wait is over
  size_t restoreOwedBefore = 0;              // answers owed when it asked, which are not its own
  std::vector<Nimbra::Billing::History> restoreGranted;  // paid orders granted since it asked, by any answer
  bool restoreByThePlayer = false;
  std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);  // tells a task that the strategy is there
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
