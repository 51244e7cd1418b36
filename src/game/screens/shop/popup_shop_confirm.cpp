/*
 * Two confirmation popups, one for a list of rewards and one for a single item, share their price
 * display and the wiring of their buy button. Setup fills the content, shows the price and hands
 * the caller's buy action to the button. A tap runs that action and then goes back.
 */
#include "game/screens/shop/popup_shop_confirm.h"

#include "engine/canvas/button.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/rewards/ui_reward_panel.h"
#include "game/ui/items/ui_item_detail.h"

namespace Varrow {
namespace {

// Runs the buy action once, and closes the popup; a second tap while it closes buys nothing.
void WireBuy(Quorvel::GameState& popup, Button& button, std::function<void()> buy) {
  button.onClick.Subscribe(&popup, [popup = Ref(&popup), buy = std::move(buy)] {
    // The action runs before Back, so the popup still counts as open during it; the check turns
    // away taps that come once it no longer does.
    if (!Quorvel::GameManager::IsOpen(popup)) return;
    // An empty action is skipped, and the tap then just closes the popup.
    if (buy) buy();
    popup->Back();
  });
}

}  // namespace

void ShopConfirmPrice::Describe(Fields& fields) {
  fields("gemPricePanel", gemPricePanel).Required();
  fields("gemPriceText", gemPriceText).Required();
  fields("coinPricePanel", coinPricePanel).Required();
  fields("coinPriceText", coinPriceText).Required();
}

// Both texts get the number, and the active panel decides which one is seen: 80 with Gem writes 80
// twice but shows the gem panel alone. A currency that is neither Gem nor Coin leaves both panels
// hidden.
void ShopConfirmPrice::Show(int price, PurchasedType currency) {
  gemPricePanel->SetActive(currency == PurchasedType::Gem);
  coinPricePanel->SetActive(currency == PurchasedType::Coin);
  gemPriceText->SetText(std::to_string(price));
  coinPriceText->SetText(std::to_string(price));
}

void Popup_ShopConfirmGeneral::Describe(Fields& fields) {
  fields("titleText", titleText).Required();
  fields("rewardPanel", rewardPanel).Required();
  fields("buyButton", buyButton).Required();
  // The price fields join the popup's own list, so their names must not clash with the names
  // above.
  prices.Describe(fields);
}

Ref<Popup_ShopConfirmGeneral> Popup_ShopConfirmGeneral::Setup(int price, PurchasedType currency,
                                                              std::function<void()> buy, RewardList rewards) {
  rewardPanel->Setup(std::move(rewards));
  prices.Show(price, currency);
  WireBuy(*this, *buyButton, std::move(buy));
  return this;
}

// Setup leaves the title alone; both return the popup, so the calls can be chained.
Ref<Popup_ShopConfirmGeneral> Popup_ShopConfirmGeneral::SetTitleText(const std::string& title) {
  titleText->SetText(title);
  return this;
}

void Popup_ShopConfirmItem::Describe(Fields& fields) {
  fields("itemPanel", itemPanel).Required();
  fields("buyButton", buyButton).Required();
  prices.Describe(fields);
}

Ref<Popup_ShopConfirmItem> Popup_ShopConfirmItem::Setup(int itemId, int price, PurchasedType currency,
                                                        std::function<void()> buy) {
  itemPanel->Setup(itemId);
  prices.Show(price, currency);
  WireBuy(*this, *buyButton, std::move(buy));
  return this;
}

}  // namespace Varrow
