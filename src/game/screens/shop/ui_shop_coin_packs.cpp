/*
 * Shows the shop's coin packs and carries out each way of paying for one. The panel hands a
 * balance row to each tile; the tile works out its coin amount, shows one price panel and binds
 * the purchase button to the matching handler. A finished claim or purchase books the coins in the
 * profile, adds them to the coin counter and sets the tile up again, so that button and price stay
 * in step. Gem purchases go through a confirmation popup, whose callback can outlive the tile.
 */
#include "game/screens/shop/ui_shop_coin_packs.h"

#include "engine/canvas/button.h"
#include "engine/core/math.h"
#include "game/data/app_events.h"
#include "game/data/balance/reward_lookups.h"
#include "game/data/balance/shop_lookups.h"
#include "game/data/helpers/numbers.h"
#include "game/data/toast_message_config.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/rewards/reward_info.h"
#include "game/meta/shop/shop_logic.h"
#include "game/profile/profile.h"
#include "game/screens/shop/popup_shop_confirm.h"
#include "game/services/logic/ad_logic.h"
#include "game/ui/counters/resource_counters.h"
#include "game/ui/ui_toast_message.h"

namespace Varrow {
namespace {

using Zyl::Analytics::Place;
namespace Coins = ShopLogic::CoinPacks;

constexpr const char* kGemItem = "goldShop";

void NotEnoughGems() { UiToastMessage::ShowByKey(ToastMessageConfig::Instance().notEnoughGem); }

}  // namespace

void UiShopCoinPack::Describe(Fields& fields) {
  fields("purchaseButton", purchaseButton).Required();
  fields("coinValueText", coinValueText).Required();
  fields("patrolValueText", patrolValueText).Required();
  fields("gemPricePanel", gemPricePanel).Required();
  fields("gemPriceText", gemPriceText).Required();
  fields("adPricePanel", adPricePanel).Required();
  fields("adCountText", adCountText).Required();
  fields("freePanel", freePanel).Required();
}

// The worth depends on the player's head chapter as well as on the row, so it is worked out again
// at each setup. Rounding once here gives the label, the grant and the confirmation the same whole
// number.
void UiShopCoinPack::ShowValue(const BalanceKit::ShopCoinPackModel& row) {
  model = row;
  const float coins = BalanceKit::BalanceUtils::Patrol::GetCoinValue(Profile::HeadChapter().value,
                                                                     static_cast<float>(row.patrolCoinHour))
                          .value;
  coinValue = Math::RoundToInt(coins);
  patrolValueText->SetFormatedText(row.patrolCoinHour);
  // In the compact form of every count of coins, the counters' and the confirmation's, so that the tile and the popup
  // that asks to confirm it say one thing.
  coinValueText->SetText(ExtensionMethods::ToKMB(coinValue));
}

void UiShopCoinPack::Setup(const BalanceKit::ShopCoinPackModel& row) {
  ShowValue(row);
  gemPriceText->SetText(std::to_string(row.gemPrice));
  gemPricePanel->SetActive(true);
  adPricePanel->SetActive(false);
  freePanel->SetActive(false);
  // A tile is set up again after a purchase, so the old handler has to go, or one tap would run
  // several.
  purchaseButton->onClick.Clear();
  purchaseButton->onClick.Subscribe(this, [this] { PurchasePack(); });
}

void UiShopCoinPack::SetupByAdOrFree(const BalanceKit::ShopCoinPackModel& row) {
  purchaseButton->onClick.Clear();
  ShowValue(row);
  gemPricePanel->SetActive(false);
  adPricePanel->SetActive(false);
  freePanel->SetActive(false);
  // Free comes before the ad, and the ad before gems. With a free claim and an ad claim both open,
  // only the free panel shows.
  if (ShopLogic::CoinPacks::CanClaimFreePack()) {
    freePanel->SetActive(true);
    purchaseButton->onClick.Subscribe(this, [this] { ClaimFree(); });
  } else if (Coins::CanClaimWithAd()) {
    adPricePanel->SetActive(true);
    adCountText->SetFormatedText(static_cast<int>(Profile::Shop().remainCoinPackWithAd));
    purchaseButton->onClick.Subscribe(this, [this] { ClaimWithAd(); });
  } else {
    Setup(row);
  }
}

void UiShopCoinPack::EarnCoins(const char* item) {
  Profile::Resources::EarnCoins(coinValue, Place::reward, item);
  UiCoinsPresenter::Add(GetNode(), coinValue);
}

void UiShopCoinPack::ClaimFree() {
  if (!ShopLogic::CoinPacks::CanClaimFreePack()) return;
  Coins::PackClaimedByFree();
  EarnCoins("free");
  // Set up after the claim is recorded, so that the tile moves on to its next price.
  SetupByAdOrFree(model);
}

void UiShopCoinPack::ClaimWithAd() {
  // Locked until the ad answers, so that a second tap can't start another.
  purchaseButton->SetInteractable(false);
  Zyl::AdLogic::ShowShopCoinPackRewarded([pack = Ref(this)](bool rewarded) {
    if (!pack) return;
    pack->purchaseButton->SetInteractable(true);
    if (!rewarded || !Coins::CanClaimWithAd()) return;
    Coins::PackClaimedByAd();
    pack->EarnCoins("videoAd");
    pack->SetupByAdOrFree(pack->model);
  });
}

void UiShopCoinPack::PurchasePack() {
  // An early check that saves opening a popup the player can't pay for; the gems are taken only in
  // the callback below.
  if (Profile::Gems().value < model.gemPrice) {
    NotEnoughGems();
    return;
  }
  // The row and the coins are copied, so the player gets what the popup showed even if the tile is
  // set up anew or destroyed meanwhile.
  const auto buy = [pack = Ref(this), row = model, coins = coinValue] {
    // The balance may have changed while the popup was open, so the spending itself decides, and
    // no coins are granted when it fails.
    if (!Profile::Resources::SpendGems(row.gemPrice, Place::purchase, kGemItem).value) {
      NotEnoughGems();
      return;
    }
    UiGemsPresenter::RefreshPresenter();
    Profile::Resources::EarnCoins(coins, Place::purchase, kGemItem);
    if (pack) {
      UiCoinsPresenter::Add(pack->GetNode(), coins);
    } else {
      UiCoinsPresenter::Add(coins);
    }
    App::Events::Purchase::OnShopPurchased.RaiseGuarded();
    if (pack) pack->Setup(row);
  };
  Quorvel::GameManager::OpenPopup<Popup_ShopConfirmGeneral>()
      ->Setup(model.gemPrice, PurchasedType::Gem, buy, {RewardInfo::CreateCoinReward(coinValue)})
      ->SetTitleText("Coin Pack");
}

void UiShopCoinsPanel::Describe(Fields& fields) { fields("uiCoinPacks", uiCoinPacks); }

Ref<UiShopCoinsPanel> UiShopCoinsPanel::Setup() {
  const auto& rows = BalanceKit::BalanceUtils::Shop::CoinPacks();
  // Rows and widgets are matched by index. With six widgets and four rows the last two are hidden,
  // and a row beyond the widgets is not shown. Only the first widget can offer free and ad claims.
  for (std::size_t i = 0; i < uiCoinPacks.size(); ++i) {
    uiCoinPacks[i]->SetActive(i < rows.size());
    if (i >= rows.size()) continue;
    if (i == 0) {
      uiCoinPacks[i]->SetupByAdOrFree(rows[i]);
    } else {
      uiCoinPacks[i]->Setup(rows[i]);
    }
  }
  return this;
}

}  // namespace Varrow
