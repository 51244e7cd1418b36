/*
 * Carries purchases and product queries between the game and the store plug-in. A request first
 * checks IsNotInitialized, then puts a handler into the NimbraReceiver slot for its kind, and only
 * then has ProxyBilling call the plug-in. The answer returns to that slot as JSON, is read into a
 * result struct and goes on to the caller's callback. One shared State holds the proxy and the
 * flag that the answer to Initialize sets.
 */
#include "game/services/bridge/billing.h"

#include <optional>

#include "engine/core/format.h"
#include "game/services/bridge/jsoner.h"
#include "game/services/bridge/nimbra_receiver.h"
#include "game/services/bridge/proxy.h"
#include "game/services/bridge/secrets.h"

namespace Nimbra::Proxy {

class ProxyBilling final : public Proxy {
 public:
  ProxyBilling(std::string_view storeName, std::string_view storeKey) {
    Log::Info("[Nimbra] [Billing] Initializing market:{}", storeName);
    // Names and values alternate in this list, so each name must stay directly before its value.
    Jsoner::AddParams({"storeName", storeName, "storeKey", storeKey});
    const std::string json = Jsoner::GetJsonAndClear();
    objectBilling = GetAndroidObject("getBilling");
    if (!objectBilling) {
      Log::Warning("[Nimbra] [Billing] objectBilling is null!");
      return;
    }
    objectBilling.Call("initialize", json);
    Log::Info("[Nimbra] [Billing] Called initialization");
  }

  void Purchase(const std::string& sku, bool autoAck, bool autoConsume, const std::string& accountId,
                const std::string& profileId) const {
    Log::Info(
        Format("{0} Purchase sku:{1} autoAck:{2} autoConsume:{3} obfuscatedAccountId:{4} obfuscatedProfiledId:{5}",
               "[Nimbra] [Billing]", sku, autoAck, autoConsume, accountId, profileId));
    objectBilling.Call("purchase", sku, autoAck, autoConsume, accountId, profileId, /*payload=*/"");
  }

  void Consume(const std::string& token) const {
    // The log gets a masked token, the plug-in the full one.
    Log::Info("[Nimbra] [Billing] Consume token:{}", Secrets::Mask(token));
    objectBilling.Call("consume", token);
  }

  void AcknowledgePurchase(const std::string& token) const {
    Log::Info("[Nimbra] [Billing] AcknowledgePurchase token:{}", Secrets::Mask(token));
    objectBilling.Call("acknowledgePurchase", token);
  }

  void GetSkuDetails(const std::string& skus) const {
    Log::Info("[Nimbra] [Billing] GetSkuDetails {}", skus);
    objectBilling.Call("getSkuDetails", skus);
  }

  void GetPurchases() const {
    Log::Info("[Nimbra] [Billing] GetPurchases");
    objectBilling.Call("getPurchases");
  }

 private:
  // The request methods use it without a null test. They rely on the callers asking
  // IsNotInitialized first, whose flag turns true only through an initialization answer.
  FeatureObject objectBilling;
};

}  // namespace Nimbra::Proxy

namespace Nimbra::Billing {
namespace {

struct State {
  // Empty until Initialize builds the proxy; a repeated attempt replaces the earlier one.
  std::optional<Proxy::ProxyBilling> proxyBilling;
  bool initialized = false;
};

State& TheState() {
  // Created on first use and never deleted, so no destructor takes it away from code that still
  // runs while the program exits.
  static State& state = *new State;
  return state;
}

struct InitializationResult {
  void Describe(Fields& fields) { fields("success", success); }

  std::string success;
};

// Consuming and acknowledging share this answer and a single slot, so either request replaces the
// handler of the other.
struct ConsumeOrAckResult {
  void Describe(Fields& fields) {
    fields("success", success);
    fields("token", token);
  }

  std::string success;
  std::string token;
};

// The common shape of a list answer: a success text beside the items, used for products and for
// purchases.
template <class Item>
struct ListResult {
  void Describe(Fields& fields) {
    fields("success", success);
    fields("result", result);
  }

  std::string success;
  std::vector<Item> result;
};

// The JSON gives the status as text, but History stores an enum. The text is therefore kept beside
// the record, while the other fields are read straight into it; GetPurchases converts the status
// afterwards.
struct HistoryItem {
  void Describe(Fields& fields) {
    fields("sku", history.sku);
    fields("token", history.token);
    fields("status", status);
    fields("payload", history.payload);
    fields("obfuscated_account_id", history.obfuscated_account_id);
    fields("obfuscated_profile_id", history.obfuscated_profile_id);
    fields("androidSignature", history.androidSignature);
  }

  std::string status;
  History history;
};

using SkuDetailsResult = ListResult<Detail>;
using HistoryResult = ListResult<HistoryItem>;

// Case doesn't matter: "PENDING" gives Pending. Empty or unknown text counts as Failed, and None
// is never returned.
PurchaseStatus StatusOf(std::string_view text) {
  const std::string status = Strings::ToLower(text);
  if (status == "purchased") return PurchaseStatus::Purchased;
  if (status == "pending") return PurchaseStatus::Pending;
  return status == "acked" ? PurchaseStatus::Acked : PurchaseStatus::Failed;
}

// False when the request threw, which is logged.
bool Attempt(const std::function<void()>& request) {
  // Turns true only after the request has returned; a throw skips that assignment and ends in
  // Guarded.
  bool sent = false;
  Guarded([&] {
    request();
    sent = true;
  });
  return sent;
}

}  // namespace

void Detail::Describe(Fields& fields) {
  fields("sku", sku);
  fields("title", title);
  fields("description", description);
  fields("priceFormatted", priceFormatted);
  fields("priceCurrency", priceCurrency);
  fields("priceAmount", priceAmount);
}

void PurchaseResult::Describe(Fields& fields) {
  fields("status", status);
  fields("token", token);
  fields("obfuscated_profile_id", obfuscated_profile_id);
  fields("obfuscated_account_id", obfuscated_account_id);
  fields("payload", payload);
  fields("androidSignature", androidSignature);
  fields("iosReceipt", iosReceipt);
  fields("failureReason", failureReason);
  fields("errorCode", errorCode);
}

std::string PurchaseResult::ToString() const { return Secrets::MaskJson(ToJson(*this).Dump()); }

void Initialize(std::function<void(bool)> callback) {
  if (TheState().initialized) {
    Log::Info("[Billing] Feature already initialized!");
    return Answer(callback, true);
  }
  Log::Info("[Debug] Billing 1");
  // Stored before the proxy is built, because the proxy's constructor already sends the initialize
  // call.
  NimbraReceiver::Slots().onBillingInitializationResult = [callback](const std::string& json) {
    Log::Info("[Debug] Billing 2");
    // Each initialization answer overwrites the flag, so a later failure closes the requests
    // again.
    TheState().initialized = IsTrue(Jsoner::FromJson<InitializationResult>(json).success);
    Answer(callback, TheState().initialized);
  };
  // This covers only a constructor that threw; otherwise the callback is left to the slot's
  // handler.
  if (!Attempt([] { TheState().proxyBilling.emplace("GooglePlay", ""); })) Answer(callback, false);
}

bool IsNotInitialized() {
  // The flag alone would not do: the requests dereference the optional proxy without another test,
  // so it must hold a value too.
  if (TheState().initialized && TheState().proxyBilling) return false;
  Log::Info("[Billing] Feature needs to be initialized first!");
  return true;
}

void StartPurchase(const std::string& sku, std::function<void(PurchaseStatus, const PurchaseResult&)> callback,
                   const std::string& androidObfuscatedAccountId, const std::string& androidObfuscatedProfiledId,
                   bool androidAutoAck, bool androidAutoConsume) {
  // Gives local failures the form of a store answer: the text "failed" agrees with the Failed
  // status passed beside it. It captures by reference, so it may only run during this call.
  const auto fail = [&] {
    PurchaseResult result;
    result.status = "failed";
    Answer(callback, PurchaseStatus::Failed, result);
  };
  if (IsNotInitialized()) return fail();

  Log::Info(Format(
      "{0} Start purchase {1} obfuscatedAccountId:{2} obfuscatedProfiledId:{3} autoAck:{4} autoConsume:{5}",
      "[Billing]", sku, androidObfuscatedAccountId, androidObfuscatedProfiledId, androidAutoAck, androidAutoConsume));
  // Raised before the request goes out. Both ways out lower it again: the answer's handler, and
  // the failure path below.
  NimbraReceiver::fullscreenBox = blackBackground;
  NimbraReceiver::Slots().onPurchaseResult = [callback](const std::string& json) {
    // Comes before the parsing, so an answer that can't be read doesn't leave the game covered.
    NimbraReceiver::fullscreenBox = false;
    const auto result = Jsoner::FromJson<PurchaseResult>(json);
    Answer(callback, StatusOf(result.status), result);
  };
  const bool sent = Attempt([&] {
    TheState().proxyBilling->Purchase(sku, androidAutoAck, androidAutoConsume, androidObfuscatedAccountId,
                                      androidObfuscatedProfiledId);
  });
  if (sent) return;
  NimbraReceiver::fullscreenBox = false;
  // Reached only when the request threw, so no answer is to be expected from the plug-in for it.
  fail();
}

void FinishPurchase(const std::string& tokenOrTransactionId, std::function<void(bool, const std::string&)> callback,
                    bool isAndroidConsumable) {
  if (IsNotInitialized()) return Answer(callback, false, "");

  Log::Info(Format("{0} ConsumeOrAcknowledgeOrFinishTransaction isAndroidConsumable:{1} token:{2}", "[Billing]",
                   isAndroidConsumable, Secrets::Mask(tokenOrTransactionId)));
  NimbraReceiver::Slots().onConsumeOrAcknowledgeResult = [callback](const std::string& json) {
    const auto result = Jsoner::FromJson<ConsumeOrAckResult>(json);
    Answer(callback, IsTrue(result.success), result.token);
  };
  // An empty token is refused here and never reaches the plug-in.
  if (tokenOrTransactionId.empty()) return Answer(callback, false, "");
  Guarded([&] {
    const Proxy::ProxyBilling& proxy = *TheState().proxyBilling;
    // One call or the other, never both: a consumable is consumed, anything else is acknowledged.
    isAndroidConsumable ? proxy.Consume(tokenOrTransactionId) : proxy.AcknowledgePurchase(tokenOrTransactionId);
  });
}

void GetSkuDetails(std::function<void(bool, const std::vector<Detail>&)> callback,
                   const std::vector<std::string>& skus) {
  const auto request = [&] {
    // The plug-in takes one text, so "coins" and "gems" travel as "coins,gems".
    const std::string joined = Strings::Join(skus, ",");
    Log::Info("[Billing] GetSkuDetails {}", joined);
    NimbraReceiver::Slots().onSkuDetailsResult = [callback](const std::string& json) {
      const auto answer = Jsoner::FromJson<SkuDetailsResult>(json);
      Answer(callback, IsTrue(answer.success), answer.result);
    };
    TheState().proxyBilling->GetSkuDetails(joined);
  };
  // The order matters: the request dereferences the proxy, and || keeps it from running before
  // initialization. Either failure answers with an empty list.
  if (IsNotInitialized() || !Attempt(request)) Answer(callback, false, std::vector<Detail>());
}

void GetPurchases(std::function<void(bool, const std::vector<History>&)> callback) {
  const auto request = [&] {
    Log::Info("[Billing] GetPurchases");
    NimbraReceiver::Slots().onPurchaseHistoryResult = [callback](const std::string& json) {
      const auto answer = Jsoner::FromJson<HistoryResult>(json);
      std::vector<History> owned;
      // On failure the list stays empty, even if the answer carried items.
      if (!IsTrue(answer.success)) return Answer(callback, false, owned);
      // emplace_back copies the record and returns a reference to the copy, whose status is then
      // filled in: "acked" becomes Acked.
      for (const HistoryItem& item : answer.result) owned.emplace_back(item.history).status = StatusOf(item.status);
      Answer(callback, true, owned);
    };
    TheState().proxyBilling->GetPurchases();
  };
  // Answers here only if the request never went out; otherwise the handler above does it, so one
  // failure isn't reported twice.
  if (IsNotInitialized() || !Attempt(request)) Answer(callback, false, std::vector<History>());
}

}  // namespace Nimbra::Billing
