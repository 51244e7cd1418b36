/*
 * Checks the shop state, its confirmation popups, the piggy popup and the text in which prices are
 * written. The screen tests boot to the menu, set the profile and unlock the shop where they need
 * it, then press buttons and read which nodes are active. The price tests need no menu: they give
 * InStoreFormat and PriceText a store's price text and compare how another amount comes out in the
 * same style. Amounts there are mostly six times the price, the factor used for the crossed-out
 * price.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/gold_piggy/gold_piggy_data_presenter.h"
#include "game/profile/profile.h"
#include "game/profile/profile_feature.h"
#include "game/screens/gold_piggy/popup_gold_piggy_presenter.h"
#include "game/screens/gold_piggy/popup_gold_piggy_view.h"
#include "game/screens/navigator/navigator.h"
#include "game/screens/shop/popup_shop_confirm.h"
#include "game/screens/shop/state_shop.h"
#include "game/screens/shop/store_price.h"
#include "game/services/bridge/billing.h"
#include "support/menu_test.h"

namespace Varrow {
namespace {

using Quorvel::GameManager;

class ShopScreensTest : public MenuTest {
 protected:
  ShopScreensTest() { BootToMenu(); }

  // Searches the current popup only, so a popup must be open. Shop nodes are looked up from the
  // current state instead.
  static Ref<Node> FindNode(std::string_view name) {
    return GameManager::CurrentPopup()->GetNode()->FindDescendant(name);
  }
  template <class T>
  static Ref<T> Find(std::string_view name) {
    return FindNode(name)->Get<T>();
  }
};

TEST_F(ShopScreensTest, AConfirmationBuysOnceAndBackingOutBuysNothing) {
  int bought = 0;
  GameManager::OpenPopup<Popup_ShopConfirmGeneral>()->Setup(40, PurchasedType::Gem, [&] { ++bought; }, {});
  RunSeconds(1);
  const Ref<Button> buy = Find<Button>("buyButton");
  // Two raises with no frame between them stand for a double tap: the popup is still there for the
  // second, which must not buy again.
  buy->onClick.Raise();
  buy->onClick.Raise();
  RunSeconds(1);
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(Top(), "State_Main");

  // The count carries on from 1, so it must still be 1 after backing out.
  GameManager::OpenPopup<Popup_ShopConfirmItem>()->Setup(102, 40, PurchasedType::Coin, [&] { ++bought; });
  RunSeconds(1);
  // The price panel follows the currency passed to Setup, here coins.
  EXPECT_FALSE(FindNode("gemPricePanel")->ActiveSelf());
  EXPECT_TRUE(FindNode("coinPricePanel")->ActiveSelf());
  PressBack();
  RunSeconds(1);
  EXPECT_EQ(bought, 1);
}

TEST_F(ShopScreensTest, ThePiggyShowsItsSizeValueAndSale) {
  // The three values fit 2 + 2 x progress, written with one decimal: 0.25 gives 2.5.
  EXPECT_EQ(PopupGoldPiggyView::GetValueX(0), "2.0");
  EXPECT_EQ(PopupGoldPiggyView::GetValueX(0.25f), "2.5");
  EXPECT_EQ(PopupGoldPiggyView::GetValueX(1), "4.0");

  namespace Piggy = GoldPiggy::Presenters::GoldPiggyDataPresenter;
  Piggy::SetGoldPiggyProgress(1);
  // Read while the progress is fresh, before the popup and the purchase data set below; the last
  // line checks that time was left.
  const int sale = Piggy::GetRemainTime();
  GameManager::OpenPopup<Popup_GoldPiggyPresenter>()->Setup(nullptr);
  const Ref<PopupGoldPiggyView> view = Find<PopupGoldPiggyView>("frame");
  // Lists which of the four pictures are active, so each expectation below also proves that the
  // other three are hidden.
  const auto shown = [this] {
    std::vector<std::string> names;
    for (const char* name : {"small", "medium", "large", "brokenPiggy"}) {
      if (FindNode(name)->ActiveSelf()) names.push_back(name);
    }
    return names;
  };
  EXPECT_THAT(shown(), testing::ElementsAre("small"));
  // A size beyond the largest picture falls back to the largest.
  view->SetPiggyViewActive(9);
  EXPECT_THAT(shown(), testing::ElementsAre("large"));

  RunSeconds(1);
  const Ref<Button> buy = Find<Button>("eventIapPack");
  EXPECT_TRUE(buy->Interactable());
  EXPECT_TRUE(FindNode("availableTimeText")->ActiveSelf());
  // With 0 seconds left the button is off and the countdown hidden, even though the flag before it
  // still says true.
  view->SetPurchaseData("gold_piggy_1", "$1", true, 0);
  EXPECT_FALSE(buy->Interactable()) << "no time is left";
  EXPECT_FALSE(FindNode("availableTimeText")->ActiveSelf());

  view->SetPurchaseData("gold_piggy_1", "$1", true, 10);
  // 10 - 5.2 leaves 4.8 seconds, shown rounded down as 04s. The 5 seconds run further below bring
  // it to 10.2, past the end.
  RunSeconds(5.2);
  EXPECT_TRUE(buy->Interactable());
  EXPECT_EQ(Find<Text>("availableTimeText")->GetText(), "Ends in 00m 04s") << "it counts evenly";
  RunSeconds(5);
  EXPECT_FALSE(buy->Interactable()) << "the sale has run out";

  view->SetPurchaseData("gold_piggy_1", "$1", true, 10);
  RunSeconds(1);
  // A countdown of 10 seconds is still running when the piggy is opened. It has to stop, or the
  // label would be back after the second that follows.
  view->OpenGoldPiggy(600);
  view->SetPurchaseData("gold_piggy_1", "$1", false, 0);  // as a purchase does
  RunSeconds(1);
  EXPECT_FALSE(FindNode("availableTimeText")->ActiveSelf()) << "a bought piggy's sale counts no more";
  EXPECT_FALSE(buy->Interactable());
  EXPECT_THAT(shown(), testing::ElementsAre("brokenPiggy"));
  EXPECT_GT(sale, 0);
}

TEST_F(ShopScreensTest, TheShopScrollsToTheSectionItIsOpenedFor) {
  UnlockQuietly(GameFeature::Shop);
  // Both tutorials are switched off so that no tutorial panel comes over the shop and moves or
  // blocks it.
  Profile::Feature::SetTutorialEnable(GameFeature::Shop, false);
  Profile::Feature::SetTutorialEnable(GameFeature::DailyShop, false);
  Navigator::CheckLockStatus();
  struct Case {
    ShopCategoryTarget target;
    float position;
  };
  // None and the cast value 6 name no section to scroll to, and both leave the list at 1, the
  // opposite end from the coin packs at 0.
  for (const Case& c : {Case{ShopCategoryTarget::CoinPacks, 0}, Case{ShopCategoryTarget::DailyShop, 0.75f},
                        Case{ShopCategoryTarget::None, 1}, Case{static_cast<ShopCategoryTarget>(6), 1}}) {
    SCOPED_TRACE(static_cast<int>(c.target));
    // Going back to the main screen makes each case a new opening of the shop, not a scroll from
    // the section before.
    Navigator::OpenMain();
    RunSeconds(3);
    Navigator::OpenShop(c.target);
    RunSeconds(2);
    const Ref<State_Shop> shop = GameManager::CurrentState().As<State_Shop>();
    ASSERT_TRUE(shop);
    EXPECT_NEAR(shop->GetNode()->FindDescendant("sections")->Get<ScrollView>()->NormalizedPosition(), c.position, 0.02);
  }
}

// The crates' ways to pay follow the keys and gems wherever they change, also while the crates are out of sight; a tap
// on the gem price with a key in hand takes no gems.
TEST_F(ShopScreensTest, TheCratesWaysToPayFollowTheKeysAndGemsWhereverTheyChange) {
  using Zyl::Analytics::Place;
  UnlockQuietly(GameFeature::Shop);
  Profile::Feature::SetTutorialEnable(GameFeature::Shop, false);
  Profile::Feature::SetTutorialEnable(GameFeature::DailyShop, false);
  Profile::Data().silverKey = 0;
  Profile::Data().goldKey = 0;
  // 480 gems pay for the army crate, while the 60 left after spending 420 below do not, so its
  // price has to lie between the two.
  Profile::Data().gems = 480;
  Navigator::CheckLockStatus();
  Navigator::OpenShop(ShopCategoryTarget::ChapterPack);
  RunSeconds(2);
  const Ref<Node> shop = GameManager::CurrentState()->GetNode();
  const auto shown = [&](std::string_view crate, std::string_view button) {
    return shop->FindDescendant(crate)->FindDescendant(button)->ActiveSelf();
  };
  EXPECT_TRUE(shown("armyCrate", "gemButton"));
  EXPECT_FALSE(shown("armyCrate", "keyButton"));

  Profile::Resources::EarnSilverKey(3, Place::purchase, "test");
  Profile::Resources::EarnGoldKey(1, Place::purchase, "test");
  // With a key in hand the key button replaces both gem buttons, although the gems would still be
  // enough.
  EXPECT_TRUE(shown("armyCrate", "keyButton"));
  EXPECT_FALSE(shown("armyCrate", "gemButton"));
  EXPECT_FALSE(shown("armyCrate", "disabledGemButton"));
  EXPECT_TRUE(shown("edfSupplies", "keyButton"));
  EXPECT_FALSE(shown("edfSupplies", "disabledKeyButton"));
  // The button is hidden by now and is clicked directly; neither the gems nor the three keys may
  // change.
  shop->FindDescendant("armyCrate")->FindDescendant("gemButton")->Get<Button>()->Click();
  EXPECT_EQ(Profile::Gems().value, 480);
  EXPECT_EQ(Profile::SilverKey().value, 3);

  // With the keys gone the gems count again. The crates are checked after all three calls, so the
  // order of spending does not show.
  Profile::Resources::SpendSilverKey(3, Place::purchase, "test");
  Profile::Resources::SpendGoldKey(1, Place::purchase, "test");
  Profile::Resources::SpendGems(420, Place::purchase, "test");
  EXPECT_TRUE(shown("armyCrate", "disabledGemButton"));
  EXPECT_FALSE(shown("armyCrate", "gemButton"));
  EXPECT_TRUE(shown("edfSupplies", "disabledKeyButton"));
}

// The store gives its price as a text, an amount and a currency; another amount is written the same way. Which mark
// is the decimal one follows from the amount the text stands for, or else from the currency, never from the count of
// digits after it alone: the dinars count in thousandths.
TEST(StorePriceTest, AnotherAmountIsWrittenAsTheStoreWritesItsPrice) {
  struct Case {
    std::string_view formatted;
    double price;
    std::string_view currency;
    double amount;
    // Empty where the text cannot be read as a price, so that the caller gets no half-understood
    // text.
    std::optional<std::string> written;
  };
  // The price settles what a mark means. "KWD 1.250" with 1.25 has a decimal point, so 7.5 becomes
  // 7.500; "$1,299" with 1299 has a thousands mark, so 7794 becomes 7,794. The count of decimals
  // is kept from the text: "CHF 1.5" turns 9 into 9.0.
  for (const Case& c : {
           Case{"$0.99", 0.99, "USD", 5.94, "$5.94"},
           Case{"1,99\u00a0€", 1.99, "EUR", 11.94, "11,94\u00a0€"},
           Case{"US$ 99.99", 99.99, "USD", 599.94, "US$ 599.94"},
           Case{"¥980", 980, "JPY", 5880, "¥5,880"},
           Case{"1 299,00 ₽", 1299, "RUB", 7794, "7 794,00 ₽"},
           Case{"₹1,299.00", 1299, "INR", 7794, "₹7,794.00"},
           Case{"$1,299", 1299, "USD", 7794, "$7,794"},
           Case{"CHF 1.5", 1.5, "CHF", 9, "CHF 9.0"},
           Case{"BHD 0.990", 0.99, "BHD", 5.94, "BHD 5.940"},
           Case{"KWD 1.250", 1.25, "KWD", 7.5, "KWD 7.500"},
           Case{"1.250 د.ك", 1.25, "KWD", 7.5, "7.500 د.ك"},
           Case{"OMR 2.345", 2.345, "OMR", 14.07, "OMR 14.070"},
           Case{"TND 1.234,500", 1234.5, "TND", 7407, "TND 7.407,000"},
           Case{"IQD 1,250", 1250, "IQD", 7500, "IQD 7,500"},  // the store writes these without decimals
           // A price of another amount than the text's, or none: the currency tells.
           Case{"BHD 0.990", 0, "BHD", 5.94, "BHD 5.940"},
           Case{"KWD 1.250", 2, "KWD", 7.5, "KWD 7.500"},
           Case{"$1,299", 0, "USD", 7794, "$7,794"},
           Case{"¥5,880", 0, "JPY", 35280, "¥35,280"},
           Case{"€1.5", 0, "EUR", 9, "€9.0"},
           Case{"Free", 1, "USD", 1, std::nullopt},
           // A mark found twice, or a blank, parts thousands, whatever the currency's decimals.
           Case{"BHD 1,234,567", 0, "BHD", 6, "BHD 6"},
           Case{"KWD 1 250", 0, "KWD", 7500, "KWD 7 500"},
           Case{"1.234.567 ₫", 1234567, "VND", 7407402, "7.407.402 ₫"},
           // A number that runs on past a mark this reader does not know is not taken in part.
           Case{"0٫990 د.ك", 0.99, "KWD", 5.94, std::nullopt},
           Case{"1٬250٫000 KWD", 1250, "KWD", 7500, std::nullopt},
       }) {
    // The price is part of the message because some texts, such as "KWD 1.250", occur twice with
    // different prices.
    EXPECT_EQ(InStoreFormat(c.formatted, c.price, c.currency, c.amount), c.written) << c.formatted << " " << c.price;
  }
}

// The crossed-out price of a chapter pack is six times the store's, in the currency's decimals also where the store's
// text holds no number.
TEST(StorePriceTest, SixTimesTheStoresPriceIsInTheCurrencysDecimals) {
  struct Case {
    Nimbra::Billing::Detail detail;
    std::string written;
  };
  // The amount is a float, as in the billing detail, so 0.99f times 6.0 is not exactly 5.94. The
  // text must still come out rounded to the currency's decimals.
  const auto detail = [](std::string formatted, std::string currency, float amount) {
    return Nimbra::Billing::Detail{
        .priceFormatted = std::move(formatted), .priceCurrency = std::move(currency), .priceAmount = amount};
  };
  // The dinars keep three decimals, 0.333 giving 1.998, the dollar two and the yen none.
  for (const Case& c :
       {Case{detail("BHD 0.990", "BHD", 0.99f), "BHD 5.940"}, Case{detail("KWD 0.333", "KWD", 0.333f), "KWD 1.998"},
        Case{detail("$0.99", "USD", 0.99f), "$5.94"}, Case{detail("¥980", "JPY", 980), "¥5,880"},
        Case{detail("", "KWD", 1.25f), "KWD 7.500"}, Case{detail("", "JPY", 980), "JPY 5880"},
        Case{detail("", "USD", 0.99f), "USD 5.94"}}) {
    EXPECT_EQ(PriceText(c.detail, c.detail.priceAmount * 6.0), c.written) << c.detail.priceFormatted;
  }
}

// A coin pack's tile and the popup that asks to confirm it tell one number in one form, at every chapter's rate.
TEST_F(ShopScreensTest, ACoinPackSaysItsCoinsAlikeOnItsTileAndInItsConfirmation) {
  UnlockQuietly(GameFeature::Shop);
  Profile::Feature::SetTutorialEnable(GameFeature::Shop, false);
  Profile::Feature::SetTutorialEnable(GameFeature::DailyShop, false);
  // Enough gems for the purchase button to lead to the confirmation.
  Profile::Data().gems = 100000;
  Navigator::CheckLockStatus();
  Navigator::OpenShop(ShopCategoryTarget::CoinPacks);
  RunSeconds(2);
  for (const char* pack : {"coinPack1", "coinPack2"}) {
    SCOPED_TRACE(pack);
    // Looked up again for each pack, since the popup has come and gone in between.
    const Ref<Node> shop = GameManager::CurrentState()->GetNode();
    // Read before the tap, while the tile is on show, and compared with the popup's text character
    // by character.
    const std::string tile = shop->FindDescendant(pack)->FindDescendant("coinValueText")->Get<Text>()->PlainText();
    Tap(fmt::format("{}/purchaseButton", pack));
    Await("Popup_ShopConfirmGeneral");
    RunSeconds(2);  // its reward is on show
    std::vector<std::string> counts;
    for (const Ref<Text>& text :
         GameManager::CurrentPopup()->GetNode()->FindDescendant("rewardPanel")->GetAllInChildren<Text>()) {
      // Hidden and blank labels are left out, so the list must hold exactly one text, equal to the
      // tile's.
      if (text->GetNode()->ActiveInHierarchy() && !text->PlainText().empty()) counts.push_back(text->PlainText());
    }
    EXPECT_THAT(counts, testing::ElementsAre(tile));
    // Backing out buys nothing, so the second pack starts from the same gems.
    PressBack();
    Await("State_Shop");
    RunSeconds(1);
  }
}

}  // namespace
}  // namespace Varrow
