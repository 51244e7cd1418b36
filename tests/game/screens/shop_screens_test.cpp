#include "engine/canvas/button.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/gold_piggy/gold_piggy_data_presenter.h"
#include "game/profile/profile.h"
#include "game/screens/gold_piggy/popup_gold_piggy_presenter.h"
#include "game/screens/gold_piggy/popup_gold_piggy_view.h"
#include "game/screens/navigator/navigator.h"
#include "game/screens/shop/popup_shop_confirm.h"
#include "game/screens/shop/state_shop.h"
#include "game/screens/shop/store_price.h"
#include "support/menu_test.h"

namespace Varrow {
namespace {

using Quorvel::GameManager;

class ShopScreensTest : public MenuTest {
 protected:
  ShopScreensTest() { BootToMenu(); }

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
  buy->onClick.Raise();
  buy->onClick.Raise();
  RunSeconds(1);
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(Top(), "State_Main");

  GameManager::OpenPopup<Popup_ShopConfirmItem>()->Setup(102, 40, PurchasedType::Coin, [&] { ++bought; });
  RunSeconds(1);
  EXPECT_FALSE(FindNode("gemPricePanel")->ActiveSelf());
  EXPECT_TRUE(FindNode("coinPricePanel")->ActiveSelf());
  PressBack();
  RunSeconds(1);
  EXPECT_EQ(bought, 1);
}

TEST_F(ShopScreensTest, ThePiggyShowsItsSizeValueAndSale) {
  EXPECT_EQ(PopupGoldPiggyView::GetValueX(0), "2.0");
  EXPECT_EQ(PopupGoldPiggyView::GetValueX(0.25f), "2.5");
  EXPECT_EQ(PopupGoldPiggyView::GetValueX(1), "4.0");

  namespace Piggy = GoldPiggy::Presenters::GoldPiggyDataPresenter;
  Piggy::SetGoldPiggyProgress(1);
  const int sale = Piggy::GetRemainTime();
  GameManager::OpenPopup<Popup_GoldPiggyPresenter>()->Setup(nullptr);
  const Ref<PopupGoldPiggyView> view = Find<PopupGoldPiggyView>("frame");
  const auto shown = [this] {
    std::vector<std::string> names;
    for (const char* name : {"small", "medium", "large", "brokenPiggy"}) {
      if (FindNode(name)->ActiveSelf()) names.push_back(name);
    }
    return names;
  };
  EXPECT_THAT(shown(), testing::ElementsAre("small"));
  view->SetPiggyViewActive(9);
  EXPECT_THAT(shown(), testing::ElementsAre("large"));

  RunSeconds(1);
  const Ref<Button> buy = Find<Button>("eventIapPack");
  EXPECT_TRUE(buy->Interactable());
  EXPECT_TRUE(FindNode("availableTimeText")->ActiveSelf());
  view->SetPurchaseData("gold_piggy_1", "$1", true, 0);
  EXPECT_FALSE(buy->Interactable()) << "no time is left";
  EXPECT_FALSE(FindNode("availableTimeText")->ActiveSelf());

  view->SetPurchaseData("gold_piggy_1", "$1", true, 10);
  RunSeconds(5.2);
  EXPECT_TRUE(buy->Interactable());
  EXPECT_EQ(Find<Text>("availableTimeText")->GetText(), "Ends in 00m 04s") << "it counts evenly";
  RunSeconds(5);
  EXPECT_FALSE(buy->Interactable()) << "the sale has run out";

  view->SetPurchaseData("gold_piggy_1", "$1", true, 10);
  RunSeconds(1);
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
  Profile::Feature::SetTutorialEnable(GameFeature::Shop, false);
  Profile::Feature::SetTutorialEnable(GameFeature::DailyShop, false);
  Navigator::CheckLockStatus();
  struct Case {
    ShopCategoryTarget target;
    float position;
  };
  for (const Case& c : {Case{ShopCategoryTarget::CoinPacks, 0}, Case{ShopCategoryTarget::DailyShop, 0.75f},
                        Case{ShopCategoryTarget::None, 1}, Case{static_cast<ShopCategoryTarget>(6), 1}}) {
    SCOPED_TRACE(static_cast<int>(c.target));
    Navigator::OpenMain();
    RunSeconds(3);
    Navigator::OpenShop(c.target);
    RunSeconds(2);
    const Ref<State_Shop> shop = GameManager::CurrentState().As<State_Shop>();
    ASSERT_TRUE(shop);
    EXPECT_NEAR(shop->GetNode()->FindDescendant("sections")->Get<ScrollView>()->NormalizedPosition(), c.position, 0.02);
  }
}

TEST(StorePriceTest, AnotherAmountIsWrittenAsTheStoreWritesItsPrice) {
  struct Case {
    std::string_view formatted;
    double amount;
    std::optional<std::string> written;
  };
  for (const Case& c : {Case{"$0.99", 5.94, "$5.94"}, Case{"1,99\u00a0€", 11.94, "11,94\u00a0€"},
                        Case{"US$ 99.99", 599.94, "US$ 599.94"}, Case{"¥980", 5880, "¥5,880"},
                        Case{"1 299,00 ₽", 7794, "7 794,00 ₽"}, Case{"₹1,299.00", 7794, "₹7,794.00"},
                        Case{"CHF 1.5", 9, "CHF 9.0"}, Case{"Free", 1, std::nullopt}}) {
    EXPECT_EQ(InStoreFormat(c.formatted, c.amount), c.written) << c.formatted;
  }
}

}  // namespace
}  // namespace Varrow
