#pragma once

#include <functional>
#include <string>
#include <vector>

class Fields;

// The store. Nothing here throws, and before a successful Initialize every request fails at once. A request takes the
// answer away from an earlier one of its kind that is still waiting.
namespace Nimbra::Billing {

enum class PurchaseStatus { None, Purchased, Pending, Failed, Acked };

// What the store says about a product.
struct Detail {
  void Describe(Fields& fields);

  std::string sku;
  std::string title;
  std::string description;
  std::string priceFormatted;
  std::string priceCurrency;
  float priceAmount = 0;
};

// A purchase that the player owns.
struct History {
  PurchaseStatus status = PurchaseStatus::None;
  std::string sku;
  std::string token;
  std::string payload;
  std::string obfuscated_account_id;
  std::string obfuscated_profile_id;
  std::string androidSignature;
};

struct PurchaseResult {
  void Describe(Fields& fields);
  std::string ToString() const;  // for the log: its secrets are masked

  std::string status;
  std::string token;
  std::string obfuscated_profile_id;
  std::string obfuscated_account_id;
  std::string payload;
  std::string androidSignature;
  std::string iosReceipt;
  std::string failureReason;
  std::string errorCode;
};

inline bool blackBackground = false;  // covers the game while a purchase waits for its answer

void Initialize(std::function<void(bool)> callback);
// Says so in the log whenever it answers true.
bool IsNotInitialized();

// The callback hears every purchase answer until the next purchase starts: a pending one can complete later.
void StartPurchase(const std::string& sku, std::function<void(PurchaseStatus, const PurchaseResult&)> callback,
                   const std::string& androidObfuscatedAccountId = {},
                   const std::string& androidObfuscatedProfiledId = {}, bool androidAutoAck = false,
                   bool androidAutoConsume = false);
// Consumes or acknowledges. The callback gets the token, and never runs when the plug-in's call fails.
void FinishPurchase(const std::string& tokenOrTransactionId, std::function<void(bool, const std::string&)> callback,
                    bool isAndroidConsumable);

void GetSkuDetails(std::function<void(bool, const std::vector<Detail>&)> callback,
                   const std::vector<std::string>& skus);
void GetPurchases(std::function<void(bool, const std::vector<History>&)> callback);

}  // namespace Nimbra::Billing
