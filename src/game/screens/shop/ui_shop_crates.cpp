/*
 * Runs the shop's two supply crates: shows which ways to pay are open, takes the payment and opens
 * a popup with the item won. The shared base binds the common buttons and leaves the choice of
 * visible buttons and the opening itself to each crate. An opening goes through a ShopLogic claim
 * that returns the item; the crate then shows the popup and refreshes. Resource changes and
 * claimed packs also cause a refresh, so the buttons follow the profile and not a state kept here.
 */
#include "game/screens/shop/ui_shop_crates.h"

#include "engine/canvas/button.h"
#include "game/data/app_events.h"
#include "game/data/balance/shop_lookups.h"
#include "game/data/toast_message_config.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/shop/shop_logic.h"
#include "game/profile/profile.h"
#include "game/screens/shop/popup_shop_chest_open.h"
#include "game/screens/tutorial/tutorial_logic.h"
#include "game/services/logic/ad_logic.h"
#include "game/services/logic/analytics.h"
#include "game/ui/counters/resource_counters.h"
#include "game/ui/ui_toast_message.h"

namespace Varrow {
namespace {

using Quorvel::GameManager;
using Zyl::Analytics::Place;
using Zyl::Analytics::ResourceCurrency;

// Takes a pointer to the config's field, so the message key is looked up at the moment of the tap
// and not when the handler is bound.
void Toast(std::string ToastMessageConfig::*message) {
  UiToastMessage::ShowByKey(ToastMessageConfig::Instance().*message);
}

// The callers claim the item before this runs. If no popup opens, `closed` is not called.
template <class Popup>
void Show(const Shared<Item>& item, std::function<void()> closed = {}) {
  if (const Ref<Popup> popup = GameManager::OpenPopup<Popup>()) popup->Setup(item, std::move(closed));
}

}  // namespace

// Both crates.

void UiShopCrate::Describe(Fields& fields) {
  fields("adButton", adButton).Required();
  fields("disabledAdButton", disabledAdButton).Required();
  fields("keyButton", keyButton).Required();
  fields("keyButtonText", keyButtonText).Required();
}

// To be called once: the handlers are added without clearing earlier ones, so a second call could
// make one tap open the crate twice.
void UiShopCrate::Setup() {
  adButton->onClick.Subscribe(this, [this] { OpenWithAd(); });
  disabledAdButton->onClick.Subscribe(this, [] { Toast(&ToastMessageConfig::noAdAvailalbe); });
  keyButton->onClick.Subscribe(this, [this] { OpenWithKey(); });
  SetupOtherButtons();
  // Also while the crate is out of sight. A grant's counters may still be counting up to it: they are left to it.
  Profile::Resources::OnChanged.Subscribe(this, [this] { RefreshButtons(); });
  Refresh();
}

void UiShopCrate::OnEnable() {
  // Heard only while enabled. OnDisable has to drop it, or enabling the crate again could add a
  // second handler.
  App::Events::Purchase::OnShopAnyPackClaimed.Subscribe(this, [this] { Refresh(); });
}

void UiShopCrate::OnDisable() { App::Events::Purchase::OnShopAnyPackClaimed.Unsubscribe(this); }

// The silver crate.

void UiShopArmyCrate::Describe(Fields& fields) {
  UiShopCrate::Describe(fields);
  fields("gemButton", gemButton).Required();
  fields("gemButtonText", gemButtonText).Required();
  fields("disabledGemButton", disabledGemButton).Required();
  fields("disabledGemButtonText", disabledGemButtonText).Required();
}

void UiShopArmyCrate::SetupOtherButtons() {
  gemButton->onClick.Subscribe(this, [this] { OpenWithGem(); });
  disabledGemButton->onClick.Subscribe(this, [] { Toast(&ToastMessageConfig::notEnoughGem); });
}

void UiShopArmyCrate::Refresh() {
  Log::Info("[Shop]: UiShopArmyCrate: Refresh");
  RefreshButtons();
  UiGemsPresenter::RefreshPresenter();
}

// Exactly one of the three paid buttons shows. With a key it is the key button, however many gems
// there are; without one it is the gem button or its disabled twin.
void UiShopArmyCrate::RefreshButtons() {
  namespace Army = ShopLogic::Army;
  const bool ad = Army::CanBeClaimedByAd();
  const bool key = Army::CanBeClaimedBySilverKey();
  const bool gem = Army::CanBeClaimedByGem();
  adButton->SetActive(ad);
  disabledAdButton->SetActive(!ad);
  keyButton->SetActive(key);
  keyButtonText->SetFormatedText(Profile::SilverKey().value);
  gemButton->SetActive(!key && gem);
  disabledGemButton->SetActive(!key && !gem);
  // Both gem buttons carry the price, since either may be the one on show.
  const int price = BalanceKit::BalanceUtils::Shop::Army::GemPrice().value;
  gemButtonText->SetText(std::to_string(price));
  disabledGemButtonText->SetText(std::to_string(price));
}

void UiShopArmyCrate::OpenWithAd() {
  adButton->SetInteractable(false);
  Zyl::AdLogic::ShowShopArmyCrateRewarded([crate = Ref(this)](bool rewarded) {
    if (crate) crate->adButton->SetInteractable(true);
    // The ad takes time, so the claim is checked again before it is made. The widget isn't needed
    // for that: if it is gone, the item is still claimed, and only the button and the refresh are
    // skipped.
    if (!rewarded || !ShopLogic::Army::CanBeClaimedByAd()) return;
    Show<Popup_ShopChestOpen_Army>(ShopLogic::Army::ClaimChestWithAd());
    Zyl::Analytics::Resource::Source(Place::reward, "videoAd", ResourceCurrency::silverKey, 1);
    if (crate) crate->Refresh();
  });
}

// The tutorial presses this button even while it is hidden, so it pays first and opens only when that worked.
void UiShopArmyCrate::OpenWithKey() {
  // A null item means that nothing was claimed, and then the buttons are refreshed without a
  // message. On success the tutorial's check goes to the popup as its `closed` callback.
  if (const Shared<Item> item = ShopLogic::Army::ClaimChestWithKey()) {
    Show<Popup_ShopChestOpen_Army>(item, TutorialLogic::StartChecking);
  }
  Refresh();
}

// Gems pay only for a player without a key.
void UiShopArmyCrate::OpenWithGem() {
  // Should a key be at hand after all, the refresh puts the key button in place of this one and no
  // gems are spent.
  if (ShopLogic::Army::CanBeClaimedBySilverKey()) {
    Refresh();
    return;
  }
  if (const Shared<Item> item = ShopLogic::Army::ClaimChestWithGem()) {
    Show<Popup_ShopChestOpen_Army>(item);
  } else {
    Toast(&ToastMessageConfig::notEnoughGem);
  }
  Refresh();
}

// The golden crate.

void UiShopEdfSupplies::Describe(Fields& fields) {
  UiShopCrate::Describe(fields);
  fields("disabledKeyButton", disabledKeyButton).Required();
  fields("disabledKeyButtonText", disabledKeyButtonText).Required();
  fields("description", description).Required();
}

void UiShopEdfSupplies::SetupOtherButtons() {
  disabledKeyButton->onClick.Subscribe(this, [] { Toast(&ToastMessageConfig::notEnoughGoldKey); });
}

// There is no gem price here, so the key button has a disabled twin and one of the two is always
// on show. Both get the key count for that reason.
void UiShopEdfSupplies::RefreshButtons() {
  namespace Edf = ShopLogic::Edf;
  const bool ad = Edf::CanBeClaimedByAd();
  const bool key = Edf::CanBeClaimedByGoldKey();
  adButton->SetActive(ad);
  disabledAdButton->SetActive(!ad);
  keyButton->SetActive(key);
  disabledKeyButton->SetActive(!key);
  keyButtonText->SetFormatedText(Profile::GoldKey().value);
  disabledKeyButtonText->SetFormatedText(Profile::GoldKey().value);
  description->SetFormatedText(Edf::RemainExcellentNeededOpenings().value);
}

void UiShopEdfSupplies::OpenWithAd() {
  // Locked until the ad answers, and released first in the callback, whether or not the ad was
  // rewarded.
  adButton->SetInteractable(false);
  Zyl::AdLogic::ShowShopEdfCrateRewarded([crate = Ref(this)](bool rewarded) {
    if (crate) crate->adButton->SetInteractable(true);
    if (!rewarded || !ShopLogic::Edf::CanBeClaimedByAd()) return;
    Show<Popup_ShopChestOpen_Edf>(ShopLogic::Edf::ClaimChestWithAd());
    Zyl::Analytics::Resource::Source(Place::reward, "videoAd", ResourceCurrency::goldenCrate, 1);
    if (crate) crate->Refresh();
  });
}

void UiShopEdfSupplies::OpenWithKey() {
  // The claim pays and opens in one step, so its null result, not the button's state, tells that
  // the key was missing.
  if (const Shared<Item> item = ShopLogic::Edf::ClaimChestWithKey()) {
    Show<Popup_ShopChestOpen_Edf>(item);
  } else {
    Toast(&ToastMessageConfig::notEnoughGoldKey);
  }
  Refresh();
}

// The panel.

void UiShopSupplyCratePanel::Describe(Fields& fields) {
  fields("armyCrate", armyCrate).Required();
  fields("edfSupplies", edfSupplies).Required();
}

// Each crate binds its handlers in its own Setup, so this too is to be called once for a panel.
Ref<UiShopSupplyCratePanel> UiShopSupplyCratePanel::Setup() {
  armyCrate->Setup();
  edfSupplies->Setup();
  return this;
}

}  // namespace Varrow
