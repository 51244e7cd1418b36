#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/services/bridge/billing.h"

namespace Quorvel {
class GameState;
}

// Every purchase with real money goes through here.
namespace Zyl::BillingLogic {

void OnInitialize();
void AddConsoleCommands();

// `onSuccess` grants what was bought, and must have changed the profile by the time it returns: the profile is saved
// right after it. It may run long after the screen that asked is gone. A failed or pending purchase shows a popup.
void Purchase(const std::string& sku, std::function<void()> onSuccess);

// Without cached details it asks the store for them; App::Events::Purchase::OnBillingDetailsUpdated tells when to try
// again.
std::optional<Nimbra::Billing::Detail> TryGetPackDetail(const std::string& sku);

// Asks the store for its owned purchases: every paid order that the history lacks is granted, and pending payments are
// reported. With `showResultAsPopup` it also gives back the acknowledged packs and says what it granted, the first of
// which closes `loadingPopup`; with nothing to say, the popup says so.
void CheckPurchaseRestore(Ref<Quorvel::GameState> loadingPopup, bool showResultAsPopup);

const std::vector<Nimbra::Billing::Detail>& PackDetails();
std::vector<std::string> Skus();  // of the cached details
bool IsPackPurchased(const std::string& sku);

}  // namespace Zyl::BillingLogic
