/*
 * Connects the game to the store strategy: it caches pack details, grants and records paid orders,
 * and shows how a restore went. Once loading completes, the details are requested and a silent
 * restore runs. Purchases and orders found by the store's answers both end in Record, which
 * grants, writes the token to the history and saves; its result tells the strategy whether the
 * order may be finished. State is shared by all of this, and OnInitialize must have run before
 * anything reaches the store.
 */
#include "game/meta/billing/billing_logic.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "game/data/app_events.h"
#include "game/framework/runtime/console_commands.h"
#include "game/framework/runtime/loader.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/billing/billing_config.h"
#include "game/meta/billing/billing_strategy.h"
#include "game/meta/billing/paid_products.h"
#include "game/meta/billing_restore_handler.h"
#include "game/meta/rewards/pending_grant.h"
#include "game/profile/profile.h"
#include "game/profile/profile_storage.h"
#include "game/ui/purchase/popup_purchase.h"

namespace Zyl::BillingLogic {
namespace {

using namespace Varrow;
using Nimbra::Billing::Detail;

constexpr float kRetrySeconds = 3;

// Asks for the details of every pack, now or later.
class Requester final : public Component {
 public:
  // Replaces a request that is still waiting.
  void Request(float delay) {
    // Keeps one wait at a time: a request for now cancels a retry that is still counting down.
    StopRoutines();
    Run(AskAfter(delay));
  }

 private:
  static Routine AskAfter(float delay);
};

struct State {
  std::unique_ptr<IBillingStrategy> strategic;
  Ref<Requester> instance;
  std::vector<Detail> packDetails;  // the first that came for each sku
  Ref<Quorvel::GameState> loadingPopup;
  bool restoreShowingUi = false;
};

// Allocated once and not destroyed, so a callback that comes while the program exits still finds
// it.
State& TheState() {
  static State& state = *new State;
  return state;
}

// Returns a copy, which stays valid when a later reply makes the vector grow.
std::optional<Detail> Cached(const std::string& sku) {
  const auto found = std::ranges::find(PackDetails(), sku, &Detail::sku);
  return found == PackDetails().end() ? std::nullopt : std::optional(*found);
}

void OnPacksDeatilsReceives(const std::vector<Detail>& details) {
  Log::Info("[BillingLogic]: OnPacksDeatilsReceives");
  for (const Detail& detail : details) {
    // Replies overlap, as a retry asks for every pack and TryGetPackDetail for one. The first
    // detail of a sku stays for the whole run, price included.
    if (Cached(detail.sku)) continue;
    Log::Info("[BillingLogic]: OnPacksDeatilsReceives: Sku: {}, {} Added.", detail.sku, detail.priceFormatted);
    TheState().packDetails.push_back(detail);
  }
  Log::Info("[BillingLogic]: OnBillingDetailsUpdated Invoked");
  // Raised even when the reply added nothing, so a listener must look its sku up again.
  App::Events::Purchase::OnBillingDetailsUpdated.RaiseGuarded();
}

void OnPacksDeatilsFailed() {
  Log::Info("[BillingLogic]: OnPacksDeatilsFailed");
  // Asks for every pack, even if the failed request was for one sku, and so repeats with a 3
  // second pause until a request succeeds.
  TheState().instance->Request(kRetrySeconds);
}

void RequestDetails(const std::vector<std::string>& skus) {
  if (TheState().strategic) TheState().strategic->RequestGetDetails(OnPacksDeatilsReceives, OnPacksDeatilsFailed, skus);
}

Routine Requester::AskAfter(float delay) {
  if (delay > 0.001f) co_await Seconds(delay);
  std::vector<std::string> skus;
  for (const BillingConfig::PackModel& pack : BillingConfig::Packs()) skus.push_back(pack.sku);
  RequestDetails(skus);
}

void OnLoadCompleted() {
  TheState().instance->Request(0);
  CheckPurchaseRestore(nullptr, false);
}

// The way its close button does, so that what waits for it to close hears of it.
void CloseLoadingPopup(const Ref<Quorvel::GameState>& popup) {
  if (!Quorvel::GameManager::IsOpen(popup)) return;
  // Both arms must have the same type, hence the cast to void.
  popup->Cast<Popup_Purchase>() ? popup->Back() : void(Quorvel::GameManager::ClosePopup(popup));
}

void ClaimRestored(const std::string& sku) {
  // The exchange lets only the first restored pack close the popup. With two packs, the second
  // finds null here, and so does EndRestore, which then stays silent.
  if (const Ref<Quorvel::GameState> popup = std::exchange(TheState().loadingPopup, nullptr)) {
    Log::Info("[Nimbra] [Billing]: Closing loadingPopup");
    CloseLoadingPopup(popup);
  }
  // The silent restore at load stops here; its paid orders were already granted through Record.
  if (!TheState().restoreShowingUi) return;
  const std::optional<Detail> detail = Cached(sku);
  BillingRestoreHandler::RestorePack(sku);
  Popup_Purchase::Open("Restore Successful",
                       detail ? detail->title + " package restored." : sku + " Package restored.");
}

void ReportPending(const std::string& sku) {
  const std::optional<Detail> detail = Cached(sku);
  Popup_Purchase::Open("Pending Payment",
                       (detail ? detail->title : sku) + " is already purchased and the payment is pending.");
}

// A restore that restored nothing ends with a word, so that the waiting popup does not wait for good.
void EndRestore(bool answered) {
  const Ref<Quorvel::GameState> popup = std::exchange(TheState().loadingPopup, nullptr);
  Popup_Purchase* const loading = popup ? popup->Cast<Popup_Purchase>() : nullptr;
  // Nothing is left to say when the restore had no popup, a restored pack took it, or the player
  // closed it.
  if (!loading || !Quorvel::GameManager::IsOpen(popup)) return;
  Log::Info("[BillingLogic]: Restore ended without a restored pack, answered: {}", answered);
  answered ? loading->Say("Restore Purchase", "No purchases to restore.")
           : loading->Say("Restore Failed", "Failed to fetch data from store.");
}

bool InHistory(std::string PurchasedPackProfileModel::*field, const std::string& value) {
  return std::ranges::count(Profile::PurchasedHistory().packs, value, field) > 0;
}

// Tokens are stored in the form that Kept gives, so they are compared through IsOf, not directly.
// The pointer goes into the history's vector and holds only until a pack is added.
const PurchasedPackProfileModel* Recorded(const std::string& token) {
  const auto& packs = Profile::PurchasedHistory().packs;
  const auto found =
      std::ranges::find_if(packs, [&](const PurchasedPackProfileModel& pack) { return pack.IsOf(token); });
  return found == packs.end() ? nullptr : &*found;
}

bool HasToken(const std::string& token) { return Recorded(token) != nullptr; }

// Grants the purchase with `grant`, records it and saves, unless its token was granted before.
IBillingStrategy::Granted Record(const std::string& sku, const std::string& token, const std::function<bool()>& grant) {
  // The store hands an unfinished purchase over again, also one that was granted but could not be saved yet.
  if (const PurchasedPackProfileModel* granted = Recorded(token)) {
    // Saving again matters: if the first save failed, the strategy left the order unfinished. Now
    // `saved` can turn true while `now` stays false, and the order is finished without a second
    // grant, by the type of the sku it was recorded with.
    return {.now = false, .saved = Profile::SaveAndWait(), .sku = granted->sku};
  }
  // A refused grant leaves no record and no save, so the order stays unfinished and a later answer
  // can try it again.
  if (!grant()) return {.now = false, .saved = false, .sku = sku};
  PendingGrant::SettleAll();  // what was paid for must not wait for a popup to close
  // Added after the grant and before the save, so that one save holds both. Goods saved without
  // their token could be granted twice.
  PurchasedPackProfileModel& record = Profile::PurchasedHistory().packs.emplace_back();
  record.sku = sku;
  record.token = PurchasedPackProfileModel::Kept(token);
  App::Events::Purchase::OnBillingSuccessed.RaiseGuarded(sku);
  return {.now = true, .saved = Profile::SaveAndWait(), .sku = sku};
}

// A paid order that no purchase of this run waits for: its screen is gone, its offer may have ended.
IBillingStrategy::Granted GrantOrder(const std::string& sku, const std::string& token) {
  Log::Info("[BillingLogic]: a paid order of {} is granted", sku);
  return Record(sku, token, [&] { return PaidProducts::Grant(sku); });
}

// Only logs: the reply does not reach the cache, and a failure starts no retry.
void LogDetails(const std::string& sku) {
  if (!TheState().strategic) return;
  const auto received = [](const std::vector<Detail>& details) {
    Log::Info("[BillingLogic]: GetSkuDetails: result: true");
    for (const Detail& detail : details) {
      Log::Info("[BillingLogic]: GetSkuDetails: Sku: {}, {}", detail.sku, detail.priceFormatted);
    }
  };
  const auto failed = [] { Log::Info("[BillingLogic]: GetSkuDetails: result: false"); };
  TheState().strategic->RequestGetDetails(received, failed, {sku});
}

}  // namespace

void OnInitialize() {
  TheState().strategic = std::make_unique<BillingGoogleplayStrategy>();
  TheState().strategic->Initialize();
  // Set before any restore can run: without GrantOrder, a paid order that no purchase waits for
  // would not be granted.
  TheState().strategic->GrantOrdersWith(GrantOrder, HasToken);
  TheState().instance = Node::Create("Billing")->Add<Requester>();
  Quorvel::Loader::OnLoadCompleted().Subscribe(OnLoadCompleted);
}

void AddConsoleCommands() { Quorvel::ConsoleCommands::Add({"iap", "get_detail", ""}, LogDetails, {"sku"}); }

void Purchase(const std::string& sku, std::function<void()> onSuccess) {
  if (!TheState().strategic) return;
  // Copies `sku` and `onSuccess`, as the answer may come long after this call has returned. The
  // inner lambda may refer to them, since Record calls it before returning.
  TheState().strategic->Purchase(sku, [sku, onSuccess](const std::string& token) {
    return Record(sku, token, [&] {
      // Without a callback the purchase still counts as granted, so it is recorded and finished.
      if (onSuccess) onSuccess();
      return true;
    });
  });
}

std::optional<Detail> TryGetPackDetail(const std::string& sku) {
  Log::Info("[BillingLogic]: TryGetPackDetail SKU: {}", sku);
  std::optional<Detail> detail = Cached(sku);
  if (!detail && !sku.empty()) {
    Log::Info("[BillingLogic]: RequestPacksDetail SKU: {}", sku);
    RequestDetails({sku});
  }
  // Looked up before the request, so a first call returns nothing even if the store answers at
  // once.
  return detail;
}

void CheckPurchaseRestore(Ref<Quorvel::GameState> loadingPopup, bool showResultAsPopup) {
  // Both fields are set before the store is asked, since the callbacks read them when its answer
  // comes. A later call replaces them.
  TheState().loadingPopup = loadingPopup;
  TheState().restoreShowingUi = showResultAsPopup;
  Log::Info("[Nimbra] [Billing]: RestorePurchases");
  if (TheState().strategic)
    TheState().strategic->RestorePurchase(ClaimRestored, ReportPending, EndRestore, showResultAsPopup);
}

// Refers to the live cache, which later replies extend, so iterators into it must not be kept.
const std::vector<Detail>& PackDetails() { return TheState().packDetails; }

std::vector<std::string> Skus() {
  std::vector<std::string> skus;
  for (const Detail& detail : PackDetails()) skus.push_back(detail.sku);
  return skus;
}

// Reads the profile's history, not the store, so a consumable bought once counts as well.
bool IsPackPurchased(const std::string& sku) { return InHistory(&PurchasedPackProfileModel::sku, sku); }

}  // namespace Zyl::BillingLogic
