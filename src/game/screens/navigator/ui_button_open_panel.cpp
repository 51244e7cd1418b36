/*
 * Keeps one process-wide list of started shortcut buttons and shows or hides them by whether their
 * feature is unlocked. Each shortcut joins the list in OnStart and leaves it when destroyed, and a
 * click goes to the OpenPanel of its subclass. Visibility is worked out at start and again only
 * when Refresh is called, so an unlock shows up at the next Refresh.
 */
#include "game/screens/navigator/ui_button_open_panel.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/feature_unlock_logic.h"
#include "game/screens/energy/popup_purchase_energy.h"
#include "game/screens/navigator/navigator.h"

namespace Varrow {
namespace {

std::vector<Ref<UiButtonOpenPanel>>& All() {
  // Allocated once and never freed, so a shortcut destroyed during program exit can still reach
  // the list.
  static auto& all = *new std::vector<Ref<UiButtonOpenPanel>>;
  return all;
}

bool ShopIsUnlocked() { return FeatureUnlockLogic::IsFeatureUnlocked(GameFeature::Shop); }

}  // namespace

void UiButtonOpenPanel::Add(Ref<UiButtonOpenPanel> shortcut) {
  // A second Add of the same shortcut changes nothing, which keeps one entry for each.
  if (std::find(All().begin(), All().end(), shortcut) == All().end()) All().push_back(shortcut);
}

void UiButtonOpenPanel::Remove(Ref<UiButtonOpenPanel> shortcut) { std::erase(All(), shortcut); }

void UiButtonOpenPanel::Refresh() {
  // Walks a copy, so a shortcut that joins or leaves the list during the loop cannot invalidate
  // the iteration.
  for (const Ref<UiButtonOpenPanel>& shortcut : std::vector(All())) {
    if (shortcut) shortcut->SetActive(shortcut->IsActive());
  }
}

void UiButtonOpenPanel::Describe(Fields& fields) { fields("button", button).Required(); }

void UiButtonOpenPanel::OnStart() {
  // Joins even while its feature is locked, since Refresh can only reveal shortcuts that are in
  // the list.
  Add(this);
  button->onClick.Subscribe(this, [this] { OpenPanel(); });
  button->SetActive(IsActive());
}

bool UiOpenEnergyPurchase::IsActive() const { return ShopIsUnlocked(); }
void UiOpenEnergyPurchase::OpenPanel() { Quorvel::GameManager::OpenPopup<Popup_PurchaseEnergy>()->Setup(); }

bool UiOpenShopCoinPacks::IsActive() const { return ShopIsUnlocked(); }
void UiOpenShopCoinPacks::OpenPanel() { Navigator::OpenShop(ShopCategoryTarget::CoinPacks); }

bool UiOpenShopGemPacks::IsActive() const { return ShopIsUnlocked(); }
void UiOpenShopGemPacks::OpenPanel() { Navigator::OpenShop(ShopCategoryTarget::GemPacks); }

}  // namespace Varrow
