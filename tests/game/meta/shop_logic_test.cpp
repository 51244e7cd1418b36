/*
 * Checks what the shop draws, charges and hands out, and when its offers come back. Each test
 * boots the game, writes odds, prices or balances straight into the shared settings and profile,
 * and then calls the shop logic or raises the event that drives it. Results are read back from the
 * profile, while a counter on the claim event shows whether a call counted as a claim.
 */
#include "game/meta/shop/shop_logic.h"

#include "engine/core/date_time.h"
#include "game/data/app_events.h"
#include "game/data/balance/balance_setting.h"
#include "game/data/balance/default_settings.h"
#include "game/data/items/item_class.h"
#include "game/data/items/item_config.h"
#include "game/framework/states/game_manager.h"
#include "game/profile/inventory/item.h"
#include "game/profile/profile.h"
#include "support/game_test.h"

namespace Varrow {
namespace {

using Quorvel::GameManager;
using ::testing::ElementsAre;

class ShopLogicTest : public GameTest {
 protected:
  ShopLogicTest() {
    Boot();
    App::Events::Purchase::OnShopAnyPackClaimed.Subscribe([this] { ++claimed; });
  }

  // Returns a reference to the settings in use, so a test can change the odds the shop draws with.
  static BalanceKit::ShopModel& Balance() { return BalanceKit::BalanceUtils::DefaultSettings().shop; }
  static ItemClassEnum ClassOf(const Shared<Item>& item) { return item->Config()->Class()->Enum(); }

  // The test framework builds a new fixture for every test, so the count starts from zero each
  // time.
  int claimed = 0;
};

TEST_F(ShopLogicTest, CratesDrawAgainstTheWidenedShare) {
  Balance().armyCrate.commonEqpt = 0.8f;
  Balance().edfSupplies.goodEqpt = 0.7f;
  using enum ItemClassEnum;
  EXPECT_EQ(ShopLogic::Army::DrawClass(0.79), Common);
  // As a double, 0.8f is about 0.8000000119, so a draw of exactly 0.8 still falls below the share.
  // Compared as floats the two would be equal, and the draw would move on to Good.
  EXPECT_EQ(ShopLogic::Army::DrawClass(0.8), Common) << "0.8f lies above 0.8";
  EXPECT_EQ(ShopLogic::Army::DrawClass(0.81), Good);
  EXPECT_EQ(ShopLogic::Edf::DrawClass(0.69), Good);
  EXPECT_EQ(ShopLogic::Edf::DrawClass(0.71), Better);
}

TEST_F(ShopLogicTest, TheGoldenCrateGuaranteesAnExcellentItem) {
  Profile::Shop().edfRemainExcellentNeededOpenings = -1;  // as a new profile has it before its first save
  // A counter below zero counts as due: this opening gives the excellent item and sets the counter
  // to 10.
  EXPECT_EQ(ClassOf(ShopLogic::Edf::ClaimItem()), ItemClassEnum::Excellent);
  EXPECT_EQ(ShopLogic::Edf::RemainExcellentNeededOpenings().value, 10);

  // Nine openings take the counter from 10 to 1 without an excellent item; the tenth gives one and
  // starts again at 10.
  for (int opening = 1; opening < 10; ++opening)
    EXPECT_NE(ClassOf(ShopLogic::Edf::ClaimItem()), ItemClassEnum::Excellent);
  EXPECT_EQ(ClassOf(ShopLogic::Edf::ClaimItem()), ItemClassEnum::Excellent);
  EXPECT_EQ(ShopLogic::Edf::RemainExcellentNeededOpenings().value, 10);
  ShopLogic::Edf::ClaimItem();
  EXPECT_EQ(ShopLogic::Edf::RemainExcellentNeededOpenings().value, 9);
}

TEST_F(ShopLogicTest, ACrateThatCannotBePaidForGivesNothing) {
  Profile::Data().silverKey = 0;
  Profile::Data().goldKey = 0;
  // One gem short of the price. A refused opening returns null and must leave the items, the gems
  // and the claim count as they were.
  Profile::Data().gems = Balance().armyCrate.gemPrice - 1;
  const int items = Profile::Inventory().ItemsCount();
  EXPECT_EQ(ShopLogic::Army::ClaimChestWithKey(), nullptr);
  EXPECT_EQ(ShopLogic::Army::ClaimChestWithGem(), nullptr);
  EXPECT_EQ(ShopLogic::Edf::ClaimChestWithKey(), nullptr);
  EXPECT_EQ(Profile::Inventory().ItemsCount(), items);
  EXPECT_EQ(Profile::Gems().value, Balance().armyCrate.gemPrice - 1);
  EXPECT_EQ(claimed, 0);

  // Exactly the price is enough and leaves 0 gems.
  Profile::Data().gems = Balance().armyCrate.gemPrice;
  const Shared<Item> item = ShopLogic::Army::ClaimChestWithGem();
  ASSERT_NE(item, nullptr);
  // Compares pointers: the item returned is the very object the inventory holds, not a copy.
  EXPECT_EQ(Profile::Inventory().Items().back(), item);
  EXPECT_EQ(Profile::Gems().value, 0);
  EXPECT_EQ(claimed, 1);
}

TEST_F(ShopLogicTest, AnAdOpeningWaitsForItsCoolDown) {
  EXPECT_TRUE(ShopLogic::Army::CanBeClaimedByAd());
  ShopLogic::Army::ClaimChestWithAd();
  EXPECT_FALSE(ShopLogic::Army::CanBeClaimedByAd());
  // Each crate has its own cool-down, so opening one by ad leaves the other available.
  EXPECT_TRUE(ShopLogic::Edf::CanBeClaimedByAd());
  // Moves the calendar instead of running frames; twelve hours must be enough to end the
  // cool-down.
  Calendar::Shift(TimeSpan::FromSeconds(12 * 3600));
  EXPECT_TRUE(ShopLogic::Army::CanBeClaimedByAd());
}

TEST_F(ShopLogicTest, EachNewDayBringsFiveOffersAndTheFreeClaimsBack) {
  ShopProfileModel& shop = Profile::Shop();
  // Used up first, so the values checked below can only come from the daily event.
  shop.remainGemPackFree = 0;
  shop.remainGemPackWithAd = 0;
  shop.remainCoinPackFree = 0;
  shop.remainCoinPackWithAd = 0;
  App::Events::OnFirstLoginPerDay.Raise();
  EXPECT_EQ(shop.remainGemPackWithAd, 2);
  EXPECT_EQ(shop.remainGemPackFree, 1);
  EXPECT_EQ(shop.remainCoinPackFree, 1);
  EXPECT_EQ(shop.remainCoinPackWithAd, 1);

  ASSERT_EQ(shop.dailyPacks.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    const ShopDailyPackProfileModel& offer = *shop.dailyPacks[i];
    SCOPED_TRACE(i);
    EXPECT_FALSE(offer.isClaimed);
    // The discount is a fraction from 0 up to but not including 1, so no offer is free.
    EXPECT_GE(offer.off, 0);
    EXPECT_LT(offer.off, 1);
    // Summed over all six slots, because a card offer may use any of them. An offer with an item
    // must have no cards at all, since parsing it into rewards would ignore them.
    const int cards = offer.weaponDesignCardReward + offer.armorDeisgnCardReward + offer.necklaceDeisgnCardReward +
                      offer.beltDeisgnCardReward + offer.glovesDeisgnCardReward + offer.shoesDeisgnCardReward;
    if (i < ShopLogic::DailyPacks::DesignPackCount) {
      EXPECT_EQ(offer.purchasedType, PurchasedType::Coin);
      EXPECT_EQ(offer.itemId, 0);
      EXPECT_GT(cards, 0);
    } else {
      EXPECT_EQ(offer.purchasedType, PurchasedType::Gem);
      EXPECT_GT(offer.itemId, 0);
      EXPECT_EQ(cards, 0);
    }
  }
  EXPECT_NE(shop.dailyPacks[2]->itemId, shop.dailyPacks[3]->itemId) << "no candidate twice";
}

TEST_F(ShopLogicTest, OnlyTodaysOffersAreMarkedClaimed) {
  ShopLogic::DailyPacks::GenerateDailyPacks();
  // Equal in content to the first offer but a separate object, so it shows that an offer is
  // recognised by identity and not by its values.
  const auto stranger = MakeShared<ShopDailyPackProfileModel>(*Profile::Shop().dailyPacks[0]);
  int purchased = 0;
  App::Events::Purchase::OnShopPurchased.Subscribe([&] { ++purchased; });
  ShopLogic::DailyPacks::DailyPackClaimed(stranger);
  EXPECT_FALSE(stranger->isClaimed);
  EXPECT_FALSE(Profile::Shop().dailyPacks[0]->isClaimed);
  ShopLogic::DailyPacks::DailyPackClaimed(Profile::Shop().dailyPacks[0]);
  EXPECT_TRUE(Profile::Shop().dailyPacks[0]->isClaimed);
  // Both calls raise the events, even the one whose offer was not marked.
  EXPECT_EQ(purchased, 2);
  EXPECT_EQ(claimed, 2);
}

TEST_F(ShopLogicTest, ChapterPacksShowUpToTheNextChapterUntilBought) {
  // Asks the shop again on each call, so the list reflects purchases made in between.
  const auto chapters = [] {
    std::vector<int> numbers;
    for (const auto& row : ShopLogic::ChapterPacks::GetChapterPackToPreview()) numbers.push_back(row->chapter);
    return numbers;
  };
  Profile::Data().headChapterIndex = 2;
  EXPECT_THAT(chapters(), ElementsAre(1, 2, 3));

  const int gems = Profile::Gems().value;
  // The pack counts as bought and leaves the list at once, while its gems arrive only when the
  // reward popup closes.
  ShopLogic::ChapterPacks::ClaimPack(2, nullptr);
  EXPECT_THAT(chapters(), ElementsAre(1, 3));
  EXPECT_TRUE(ShopLogic::ChapterPacks::IsPackPurchased(2));
  EXPECT_EQ(claimed, 1);
  GameManager::ClosePopup(true);
  EXPECT_EQ(Profile::Gems().value, gems + 600) << "paid when its popup closes";

  // There is no pack for chapter 9: the call logs one error naming the chapter, records no
  // purchase and raises no claim event.
  ShopLogic::ChapterPacks::ClaimPack(9, nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("9")));
  EXPECT_FALSE(ShopLogic::ChapterPacks::IsPackPurchased(9));
  EXPECT_EQ(claimed, 1);
}

}  // namespace
}  // namespace Varrow
