/*
 * Runs the shop's daily section: a gem pack, the day's discounted offers and a countdown to the
 * next ones. The panel builds a widget for each offer by cloning a sample, and the widget shares
 * its offer record with the daily list, so a claim marked on the record shows at the next setup. A
 * tap on an offer checks the balance and opens a confirmation, whose callback spends, marks the
 * offer claimed and opens the reward popup. That callback works from the offer and price it was
 * given, so it doesn't need the widget to be there still. The gem pack has no confirmation and is
 * claimed free or after an ad.
 */
#include "game/screens/shop/ui_shop_daily.h"

#include "engine/canvas/button.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "game/data/balance/shop_lookups.h"
#include "game/data/factory.h"
#include "game/data/helpers/countdown_text.h"
#include "game/data/items/item_config.h"
#include "game/data/toast_message_config.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/rewards/reward_info.h"
#include "game/meta/rewards/ui_reward_panel.h"
#include "game/meta/shop/shop_logic.h"
#include "game/profile/profile.h"
#include "game/profile/records/shop_profile_model.h"
#include "game/screens/rewards/popup_reward.h"
#include "game/screens/shop/popup_shop_confirm.h"
#include "game/services/logic/ad_logic.h"
#include "game/ui/counters/resource_counters.h"
#include "game/ui/rewards/ui_reward_presenter.h"
#include "game/ui/ui_toast_message.h"

namespace Varrow {
namespace {

using Quorvel::GameManager;
using Zyl::Analytics::Place;
namespace Daily = ShopLogic::DailyPacks;

constexpr float kLowOff = 0.3f;   // and below
constexpr float kHighOff = 0.7f;  // and above

void Toast(std::string ToastMessageConfig::*message) {
  UiToastMessage::ShowByKey(ToastMessageConfig::Instance().*message);
}

}  // namespace

// The daily gem pack.

void UiShopDailyGemPack::Describe(Fields& fields) {
  fields("button", button).Required();
  fields("gemPresenter", gemPresenter).Required();
  fields("claimedPanel", claimedPanel).Required();
  fields("freePanel", freePanel).Required();
  fields("adPricePanel", adPricePanel).Required();
  fields("adCountText", adCountText).Required();
}

void UiShopDailyGemPack::Setup(int gems) {
  gemValue = gems;
  gemPresenter->Setup(gems);
  // The three states exclude one another: free wins over the ad, and claimed shows when neither is
  // left. With both claims open, `ad` is false and only the free panel is active.
  const bool free = ShopLogic::DailyPacks::CanGemBeClaimedByFree();
  const bool ad = !free && Daily::CanGemBeClaimedByAd();
  freePanel->SetActive(free);
  adPricePanel->SetActive(ad);
  adCountText->SetFormatedText(Daily::RemainClaimGemPackByAd());
  claimedPanel->SetActive(!free && !ad);
  // Setup runs again after each claim, so the old handler is cleared. A claimed pack gets no new
  // one, and a tap on it does nothing.
  button->onClick.Clear();
  if (free || ad) button->onClick.Subscribe(this, [this] { PurchasePack(); });
}

void UiShopDailyGemPack::Earn(Place place, const char* item) {
  Profile::Resources::EarnGems(gemValue, place, item);
  UiGemsPresenter::Add(GetNode(), gemValue);
}

// Asks for the state anew and doesn't rely on what Setup drew. Setup has to follow the recording
// of a claim, or the tile would still show the old state.
void UiShopDailyGemPack::PurchasePack() {
  if (ShopLogic::DailyPacks::CanGemBeClaimedByFree()) {
    Earn(Place::reward, "daily_gem_pack");
    Daily::GemPackClaimedByFree();
    Setup(gemValue);
  } else if (Daily::CanGemBeClaimedByAd()) {
    button->SetInteractable(false);
    Zyl::AdLogic::ShowShopDailyGemPackRewarded([pack = Ref(this)](bool rewarded) {
      if (!pack) return;
      pack->button->SetInteractable(true);
      // An ad that earned no reward, or a claim that closed while it ran, grants nothing and
      // leaves the tile as it was.
      if (!rewarded || !Daily::CanGemBeClaimedByAd()) return;
      pack->Earn(Place::reward, "videoAd");
      Daily::GemPackClaimedByAd();
      pack->Setup(pack->gemValue);
    });
  }
}

// One daily offer.

void UiShopDailyPack::Describe(Fields& fields) {
  fields("button", button).Required();
  fields("packTitle", packTitle).Required();
  fields("rewardPanel", rewardPanel).Required();
  fields("claimedPanel", claimedPanel).Required();
  fields("gemPricePanel", gemPricePanel).Required();
  fields("gemPriceText", gemPriceText).Required();
  fields("coinPricePanel", coinPricePanel).Required();
  fields("coinPriceText", coinPriceText).Required();
  fields("offPanel", offPanel).Required();
  fields("lowOffLabel", lowOffLabel).Required();
  fields("mediumOffLabel", mediumOffLabel).Required();
  fields("highOffLabel", highOffLabel).Required();
  fields("offValueText", offValueText).Required();
}

// Called again with the same offer after a purchase, so each panel is switched on or off outright.
void UiShopDailyPack::Setup(Shared<ShopDailyPackProfileModel> offer) {
  profileModel = std::move(offer);
  const ShopDailyPackProfileModel& model = *profileModel;
  const bool gems = model.purchasedType == PurchasedType::Gem;
  claimedPanel->SetActive(model.isClaimed);
  gemPricePanel->SetActive(!model.isClaimed && gems);
  coinPricePanel->SetActive(!model.isClaimed && !gems);

  offPanel->SetActive(model.off > 0);
  // The bounds leave no gap: 0.3 is low, 0.5 medium and 0.7 high. An offer without a discount also
  // picks the low label, but offPanel is then inactive.
  lowOffLabel->SetActive(model.off <= kLowOff);
  mediumOffLabel->SetActive(model.off > kLowOff && model.off < kHighOff);
  highOffLabel->SetActive(model.off >= kHighOff);
  offValueText->SetFormatedText(Math::RoundToInt(model.off * 100));

  // The discount is a fraction of the full price: 200 at 0.25 off costs 150 and is labelled 25.
  // The balance check, the confirmation and the payment all use this rounded price, so they agree
  // with the label.
  price = Math::RoundToInt((1 - model.off) * static_cast<float>(model.price));
  (gems ? gemPriceText : coinPriceText)->SetText(std::to_string(price));

  const RewardList rewards = RewardInfo::Parse(model);
  rewardPanel->Setup(rewards);
  // An item offer is titled with the item's localized name; otherwise the first reward names the
  // pack if it holds design cards.
  if (model.itemId > 0) {
    const Shared<ItemConfig> item = Factory::Items().Get(model.itemId);
    packTitle->SetText(item ? Quorvel::Localization::LocalKit::Get(item->Name()) : "");
  } else if (!rewards.empty()) {
    const auto cards = rewards.front()->rewardData.As<DesignRewardModel>();
    packTitle->SetText(cards ? EnumName(cards->designType) : "");
  }
  button->onClick.Clear();
  // A claimed offer keeps its handler too; OnTapped turns the tap away.
  button->onClick.Subscribe(this, [this] { OnTapped(); });
}

// A balance equal to the price is enough.
bool UiShopDailyPack::CanPurchase() const {
  const bool gems = profileModel->purchasedType == PurchasedType::Gem;
  return (gems ? Profile::Gems() : Profile::Coins()).value >= price;
}

void UiShopDailyPack::OnTapped() {
  if (profileModel->isClaimed) return;
  if (CanPurchase()) {
    ClaimPack();
  } else {
    Toast(profileModel->purchasedType == PurchasedType::Gem ? &ToastMessageConfig::notEnoughGem
                                                            : &ToastMessageConfig::notEnoughCoin);
  }
}

void UiShopDailyPack::ClaimPack() {
  // The price is copied along with the offer, because a new Setup could change the widget's own
  // while the popup is open.
  const auto buy = [offer = profileModel, cost = price, widget = Ref(this)] { Buy(offer, cost, widget); };
  if (profileModel->itemId > 0) {
    GameManager::OpenPopup<Popup_ShopConfirmItem>()->Setup(profileModel->itemId, price, profileModel->purchasedType,
                                                           buy);
  } else {
    const Ref<Popup_ShopConfirmGeneral> popup = GameManager::OpenPopup<Popup_ShopConfirmGeneral>();
    popup->Setup(price, profileModel->purchasedType, buy, rewardPanel->Rewards());
    // The list may be empty, so front() is reached only when it is not. A first reward that isn't
    // design cards leaves the title blank.
    const auto cards =
        rewardPanel->Rewards().empty() ? nullptr : rewardPanel->Rewards().front()->rewardData.As<DesignRewardModel>();
    popup->SetTitleText(cards ? EnumName(cards->designType) : "");
  }
}

void UiShopDailyPack::Buy(Shared<ShopDailyPackProfileModel> offer, int price, Ref<UiShopDailyPack> widget) {
  // A second confirmation of the same offer stops here, before anything is spent.
  if (offer->isClaimed) return;
  // Payment comes before the claim, so when it fails the offer stays open and can be tried again.
  if (!SpendCost(*offer, price)) {
    Toast(offer->purchasedType == PurchasedType::Gem ? &ToastMessageConfig::notEnoughGem
                                                     : &ToastMessageConfig::notEnoughCoin);
    return;
  }
  Daily::DailyPackClaimed(offer);
  offer->isClaimed = true;  // also an offer of a day gone by, which the list no longer holds
  // The widget may be gone by the time this runs, so it is tested then and not when the callback
  // is made.
  const auto again = [offer, widget] {
    if (widget) widget->Setup(offer);
  };
  GameManager::OpenPopup<Popup_Reward>()
      ->Setup(again, RewardInfo::Parse(*offer))
      ->ClaimOnClose(Place::purchase, "dailyShop");
  if (widget) widget->Setup(offer);
}

bool UiShopDailyPack::SpendCost(const ShopDailyPackProfileModel& offer, int price) {
  if (offer.purchasedType == PurchasedType::Gem) {
    if (!Profile::Resources::SpendGems(price, Place::purchase, "dailyShop").value) return false;
    UiGemsPresenter::RefreshPresenter();
  } else {
    if (!Profile::Resources::SpendCoins(price, Place::purchase, "dailyShop").value) return false;
    UiCoinsPresenter::RefreshPresenter();
  }
  return true;
}

// The panel.

void UiShopDailyPanel::Describe(Fields& fields) {
  fields("gemPack", gemPack).Required();
  fields("packPrefab", packPrefab).Required();
  fields("refreshTimeText", refreshTimeText).Required();
}

Ref<UiShopDailyPanel> UiShopDailyPanel::Setup() {
  gemPack->Setup(BalanceKit::BalanceUtils::Shop::DailyPack::GetGemPackValue());
  for (const Shared<ShopDailyPackProfileModel>& offer : Daily::Packs()) {
    const Ref<UiShopDailyPack> pack = Clone(packPrefab, packPrefab->GetNode()->Parent());
    // Switched on explicitly, so the sample itself may be inactive in the scene.
    pack->SetActive(true);
    pack->Setup(offer);
    uiPacks.push_back(pack);
  }
  // The sample goes only after the last clone is made from it. With it gone, Setup can't run a
  // second time on this panel.
  packPrefab->GetNode()->DestroyImmediately();
  Run(CountingDown());
  return this;
}

Ref<Button> UiShopDailyPanel::GemPackButton() const { return gemPack->GetButton(); }

Routine UiShopDailyPanel::CountingDown() {
  while (true) {
    // Set before the first wait, so the time shows at once. It is read afresh on each pass, so
    // late wake-ups don't add up.
    refreshTimeText->SetFormatedText(Utils::GetFormattedTextTime(static_cast<float>(Daily::RemainDailyPackTime())));
    co_await Seconds(1);
  }
}

}  // namespace Varrow
