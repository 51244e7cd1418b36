/*
 * Plays a billing service: the game's calls arrive as commands, and the results go back through
 * the host as JSON messages. A purchase is refused, completed at once or left to a sheet,
 * depending on the options and on what the account owns; finishing an order later acknowledges or
 * removes it. Changes are made to a copy of the account, which replaces the one in memory once it
 * is written, and the answer goes out after that. Buying finds an order by its product, finishing
 * by its token.
 */
#include "desktop/plugin/store.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "desktop/plugin/catalogue.h"
#include "desktop/plugin/plugin_files.h"
#include "desktop/plugin/store_sheet.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/platform/encoding.h"

namespace Plugin {
namespace {

constexpr std::string_view kFile = "store.json";
// Twelve hex digits of the digest. Tokens are worked out afresh each time, so another length would
// change those of the orders on disk, and the game could not finish an order by a token it already
// holds.
constexpr size_t kTokenLength = 12;  // each one stays in the player's save for good

enum ErrorCode { kCancelled = 1, kUnknownProduct = 4, kStoreError = 6, kAlreadyOwned = 7 };

// From the source of looks, which starts from the system's entropy, or from the seed of a driven run, which then plays
// the same: a draw there changes no rule of the game.
std::string NewSalt() {
  // Two draws make one number of 16 hex digits. The first has a statement of its own because C++
  // does not fix which side of `|` is evaluated first, and a seeded run must give the same salt
  // again.
  RandomGenerator& source = Random::Looks::Generator();
  const uint64_t high = source.NextBits();
  return fmt::format("{:016x}", (high << 32) | source.NextBits());
}

}  // namespace

void Store::Order::Describe(Fields& fields) {
  fields("sku", sku);
  fields("status", status);
  fields("number", number);
  fields("time", time);
  fields("accountId", accountId);
  fields("profileId", profileId);
  fields("payload", payload);
  // Saved with the order, or its token would come out different after a restart.
  fields("salt", salt);
}

// Uses fields that are set when the order is placed and not touched again. The status is left out,
// so the token stays the same while an order goes from pending to acked.
std::string Store::Order::Token() const {
  const std::string seed =
      salt.empty() ? fmt::format("{} {} {}", sku, number, time) : fmt::format("{} {} {} {}", sku, number, time, salt);
  return Md5::Hex(seed).substr(0, kTokenLength);
}

Json Store::Order::ToAnswer() const {
  return Json::Object{{"sku", sku},
                      {"status", EnumName(status)},
                      {"token", Token()},
                      {"obfuscated_profile_id", profileId},
                      {"obfuscated_account_id", accountId},
                      {"payload", payload},
                      {"androidSignature", Md5::Hex(Token())}};
}

void Store::Account::Describe(Fields& fields) {
  fields("orders", orders);
  fields("owned", owned);
}

// The account is read through the base's `host`, as `shared` has already been moved from.
Store::Store(std::shared_ptr<Host> shared)
    : Feature(std::move(shared), "Billing"), account(ReadRecord<Account>(host->File(kFile))) {
  Command("initialize", "s", [this](Arguments) {
    const std::string message = "OnBillingInitializationResult";
    host->Answer(message, Json(Json::Object{{"success", Word(!host->Fails(message))}}).Dump());
  });
  Command("getSkuDetails", "s", [this](Arguments arguments) { SendDetails(arguments.Text(0)); });
  Command("getPurchases", "", [this](Arguments) { SendPurchases(); });
  Command("purchase", "sbbsss", [this](Arguments arguments) {
    // Number, time and salt stay unset here; `Complete` fills them in if the order turns out to be
    // a new one.
    Request request{.order = {}, .autoAck = arguments.Flag(1), .autoConsume = arguments.Flag(2)};
    request.order.sku = arguments.Text(0);
    request.order.accountId = arguments.Text(3);
    request.order.profileId = arguments.Text(4);
    request.order.payload = arguments.Text(5);
    Purchase(request);
  });
  Command("consume", "S", [this](Arguments arguments) { Finish(arguments.Text(0), true); });
  Command("acknowledgePurchase", "S", [this](Arguments arguments) { Finish(arguments.Text(0), false); });
}

// Takes a comma-separated list. An unknown product is left out and the answer still reports
// success: of three with one unknown, two come back.
void Store::SendDetails(const std::string& skus) const {
  Json::Array details;
  for (const std::string& sku : Strings::Split(skus, ',')) {
    const std::optional<Product> product = Product::Find(sku);
    if (!product) continue;
    details.push_back(Json::Object{{"sku", sku},
                                   {"title", product->title},
                                   {"description", product->description},
                                   {"priceFormatted", product->price},
                                   {"priceCurrency", "USD"},
                                   {"priceAmount", product->Amount()}});
  }
  AnswerList("OnSkuDetailsResult", std::move(details));
}

// Lists pending and acknowledged orders too, each with its status; those that were consumed are
// gone from the account.
void Store::SendPurchases() const {
  Json::Array owned;
  for (const Order& order : account.owned) owned.push_back(order.ToAnswer());
  AnswerList("OnPurchasesResult", std::move(owned));
}

// A failure still carries `result`, as an empty list, so the message keeps its shape.
void Store::AnswerList(const std::string& message, Json::Array items) const {
  const bool fails = host->Fails(message);
  if (fails) items.clear();
  host->Answer(message, Json(Json::Object{{"success", Word(!fails)}, {"result", std::move(items)}}).Dump());
}

void Store::Purchase(const Request& request) {
  using Answer = Options::PurchaseAnswer;
  // A sheet that is still open is cancelled first, so that its own request is refused before this
  // one is looked at. One that is already decided ignores the call.
  if (sheet) sheet->Close(false);
  const Answer answer = host->Fails("OnPurchaseResult") ? Answer::failed : host->options.purchase;
  const std::optional<Product> product = Product::Find(request.order.sku);
  if (!product) return Refuse("unknown product", kUnknownProduct);
  if (answer == Answer::failed) return Refuse("the store is set to fail", kStoreError);

  // An order that is paid and not finished never reached the player, who gets it now without paying again.
  const auto owned = std::ranges::find(account.owned, product->sku, &Order::sku);
  // No sheet is shown for an order on hand. A pending one is answered as pending again, and
  // becomes purchased only when the options say so; a purchased one is delivered once more.
  if (owned != account.owned.end()) {
    if (owned->status == Status::acked) return Refuse("already owned", kAlreadyOwned);
    return Complete(request, answer == Answer::purchased ? Status::purchased : owned->status);
  }

  if (answer == Answer::purchased) return Complete(request, Status::purchased);
  if (answer == Answer::pending) return Complete(request, Status::pending);
  if (answer == Answer::acked) return Complete(request, Status::acked);
  // The callback keeps a copy of the request, since the reference is no longer good when the
  // player decides.
  sheet = StoreSheet::Show(*product, [this, request](bool bought) {
    bought ? Complete(request, Status::purchased) : Refuse("cancelled", kCancelled);
  });
}

// Places a new order or moves the one on hand to `status`. An order found by its product keeps its
// own number, time, salt, payload and ids; the request then gives only the two automatic flags.
void Store::Complete(const Request& request, Status status) {
  Account changed = account;
  auto order = std::ranges::find(changed.owned, request.order.sku, &Order::sku);
  if (order == changed.owned.end()) {
    // Inserting may move the vector's storage, so the returned iterator replaces the old one.
    order = changed.owned.insert(order, request.order);
    // The count does not go down when orders are consumed: after 4 orders, 3 of them consumed, the
    // next is number 5.
    order->number = ++changed.orders;
    order->time = Calendar::Now().ToIso();
    order->salt = NewSalt();
  }
  order->status = status;
  // Taken before the automatic steps below, so the game hears "purchased" even where the order is
  // saved as acked or is consumed at once.
  Json answer = order->ToAnswer();
  answer.Erase("sku");
  for (const char* unused : {"iosReceipt", "failureReason", "errorCode"}) answer.Set(unused, "");

  if (status == Status::purchased && request.autoAck) order->status = Status::acked;
  // Comes last, as `order` is not valid after the erase. A pending order is not touched by either
  // flag.
  if (status == Status::purchased && request.autoConsume) changed.owned.erase(order);
  // On a failed write the copy is dropped, so a new order leaves no trace and its number is free
  // for the next.
  if (!Commit(changed)) return Refuse("the order cannot be saved", kStoreError);
  host->Answer("OnPurchaseResult", answer.Dump());
}

// Goes out under the same message as a completed purchase, so the game tells them apart by the
// status. The code travels as text: 7 becomes "7".
void Store::Refuse(const char* reason, int errorCode) const {
  const Json answer =
      Json::Object{{"status", "failed"}, {"failureReason", reason}, {"errorCode", std::to_string(errorCode)}};
  host->Answer("OnPurchaseResult", answer.Dump());
}

// Consuming removes the order, so the product can be bought again; acknowledging keeps it, and
// another purchase is refused as already owned. Acknowledging twice succeeds, but a second consume
// finds no order and fails.
void Store::Finish(const std::string& token, bool consume) {
  const std::string message = "OnConsumeOrAcknowledgeResult";
  Account changed = account;
  const auto order = std::ranges::find(changed.owned, token, &Order::Token);
  // The test against the end must come first, since the next one reads the order.
  bool success = order != changed.owned.end() && order->status != Status::pending && !host->Fails(message);
  if (success) {
    order->status = Status::acked;
    if (consume) changed.owned.erase(order);
    success = Commit(changed);
  }
  host->Answer(message, Json(Json::Object{{"success", Word(success)}, {"token", token}}).Dump());
}

bool Store::Commit(const Account& changed) {
  if (!WriteJson(host->File(kFile), ToJson(changed))) return false;
  account = changed;
  return true;
}

}  // namespace Plugin
