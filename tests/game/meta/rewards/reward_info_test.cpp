/*
 * Checks that balance records turn into reward lists in a fixed order, that claiming a list adds
 * it to the profile, and that a deferred grant runs at most once. Lists are flattened to text, so
 * one string comparison covers order, kind and count together. Patrol coins depend on the shared
 * balance settings, so the tests that build them set the rate first.
 */
#include "game/meta/rewards/reward_info.h"

#include "engine/runtime/application.h"
#include "game/data/balance/balance_setting.h"
#include "game/data/balance/default_settings.h"
#include "game/data/info/reward.h"
#include "game/meta/rewards/pending_grant.h"
#include "game/profile/profile.h"
#include "support/game_test.h"

namespace Varrow {
namespace {

using namespace BalanceKit;
using testing::ElementsAre;

constexpr auto kPlace = Zyl::Analytics::Place::reward;

// Each reward is named by its type, with two exceptions: design cards take the name of their slot,
// and items append their id, or class and slot when the id is not positive. Item 5 reads
// "Item5:1", and four random belts read "RandomItemExcellentBelt:4".
std::string Summary(const RewardList& rewards) {
  std::vector<std::string> words;
  for (const Shared<RewardInfo>& reward : rewards) {
    const Shared<RewardModel>& model = reward->rewardData;
    std::string name = EnumName(model->type);
    if (const auto cards = model.As<DesignRewardModel>()) name = EnumName(cards->designType);
    if (const auto item = model.As<ItemRewardModel>()) {
      name += item->id > 0 ? ToText(item->id) : EnumName(item->itemClass) + EnumName(item->itemType);
    }
    words.push_back(fmt::format("{}:{}", name, model->count));
  }
  return fmt::format("{}", fmt::join(words, " "));
}

class RewardInfoTest : public GameTest {
 protected:
  // Replaces the whole rate table with a single row for chapter 1. A patrol coin reward is its
  // count times this rate, so 3 at a rate of 100 becomes 300 coins.
  static void SetPatrolRate(float coins) {
    BalanceUtils::DefaultSettings().patrol.patrolRates = {{.chapter = 1, .coinRate = coins}};
  }
};

TEST_F(RewardInfoTest, EachRecordParsesInItsOwnOrder) {
  SetPatrolRate(100);
  // The amounts all differ, so two swapped fields would show in the text. Of the item ids 5, -1, 0
  // and 9, the ones that are not positive are dropped, leaving Item5 and Item9.
  const Info::Reward battle{1, 2, 3, 4, 5, 6, 7, 8, 9, {5, -1, 0, 9}, 10, 11, 12, 13, 14, 15, 16, 17};
  ShopDailyPackProfileModel cardOffer;
  cardOffer.glovesDeisgnCardReward = 4;
  cardOffer.shoesDeisgnCardReward = 3;
  // Keeps the card counts beside the item id to show that the item takes precedence. Without an
  // item, an offer still yields one reward: gloves 4 and shoes 3 give only Shoes:3.
  ShopDailyPackProfileModel itemOffer = cardOffer;
  itemOffer.itemId = 12;
  // Counts of zero or below leave no entry, so {0, -2, 0, 4} gives just the gold keys. A growth
  // fund record parses to a single reward rather than a list, hence the extra braces; its coins
  // win over its gems when both are set.
  const std::pair<RewardList, const char*> cases[]{
      {RewardInfo::Parse(battle),
       "Coin:6 BattleGrabbedCoin:7 Gem:8 Evolution:9 SilverKey:3 GoldKey:2 PlayerExp:1 RandomDesignCard:17 Weapon:11 "
       "Gloves:15 Armor:12 Shoes:16 Belt:14 Necklace:13 Item5:1 Item9:1"},
      {RewardInfo::Parse(DailiesMissionChestModel{9, 1, 2, 3, 4, 5}),
       "Gem:2 RandomDesignCard:1 PatrolCoin:300 ReviveToken:4 SilverKey:5"},
      {RewardInfo::Parse(WeekliesMissionChestModel{9, 1, 2, 3, 4, 5}),
       "Gem:2 RandomDesignCard:1 PatrolCoin:300 ReviveToken:4 GoldKey:5"},
      {RewardInfo::Parse(DailyRewardChestModel{1, 2, 3, 4, ItemTypeEnum::Belt}),
       "Gem:1 PatrolCoin:200 ReviveToken:3 RandomItemExcellentBelt:4"},
      {RewardInfo::Parse(DailyRewardDayModel{1, 2, 3, 4}), "Gem:1 PatrolCoin:200 ReviveToken:3 GoldKey:4"},
      {RewardInfo::Parse(DailyRewardDayModel{0, -2, 0, 4}), "GoldKey:4"},
      {RewardInfo::Parse(ShopIapChapterPackModel{9, 1, 2, 3, 4, 5, 0, "", ""}),
       "RandomDesignCard:3 Coin:1 Gem:2 SilverKey:5 GoldKey:4"},
      {RewardInfo::Parse(RookieLoginDailyModel{1, 2, 3, 4, 5, 6, 7}),
       "Coin:3 Gem:2 SilverKey:5 GoldKey:6 Energy:7 ReviveToken:4 RandomDesignCard:1"},
      {RewardInfo::Parse(ServerLaunchMissionChestModel{9, 1, 2, 3, 4}), "Gem:2 RandomDesignCard:1 GoldKey:3 Item4:1"},
      {RewardInfo::Parse(itemOffer), "Item12:1"},
      {RewardInfo::Parse(cardOffer), "Shoes:3"},
      {RewardInfo::Parse(ShopDailyPackProfileModel()), ""},
      {{RewardInfo::Parse(GrowthFundRewardModel{0, 1, 50, 500})}, "Coin:500"},
      {{RewardInfo::Parse(GrowthFundRewardModel{0, 1, 50, 0})}, "Gem:50"},
  };
  for (const auto& [rewards, expected] : cases) EXPECT_EQ(Summary(rewards), expected);
  // With neither coins nor gems there is no reward, and the single-reward overload answers null
  // where the others give an empty list.
  EXPECT_FALSE(RewardInfo::Parse(GrowthFundRewardModel()));

  using enum ItemTypeEnum;
  Info::Reward filled;
  // Cards of the same slot add up, so weapons come to 1 + 8 = 9. The 7 cards with slot None are
  // dropped and do not turn into random cards either.
  RewardInfo::FillDeisngCard(
      filled, {{1, Weapon}, {2, Armor}, {3, Necklace}, {4, Belt}, {5, Gloves}, {6, Shoes}, {7, None}, {8, Weapon}});
  EXPECT_EQ(Summary(RewardInfo::Parse(filled)), "Weapon:9 Gloves:5 Armor:2 Shoes:6 Belt:4 Necklace:3");
}

TEST_F(RewardInfoTest, AClaimGrantsWhatWasBuiltEveryTime) {
  SetPatrolRate(1);
  // Pairs each way to build a reward with the balance it should raise. Several rows share the coin
  // balance, so the starting value is read afresh for each row.
  const std::pair<Shared<RewardInfo> (*)(int), IntResult (*)()> cases[]{
      {RewardInfo::CreateCoinReward, Profile::Coins},
      {RewardInfo::CreateBattleGrabbedCoinReward, Profile::Coins},
      {RewardInfo::CreatePatrolCoin, Profile::Coins},
      {RewardInfo::CreateGemReward, Profile::Gems},
      {RewardInfo::CreateEvolutionReward, Profile::Evolution},
      {RewardInfo::CreateEnergyReward, Profile::Energy},
      {RewardInfo::CreateExpReward, Profile::PlayerExp},
      {RewardInfo::CreateSilverKeyReward, Profile::SilverKey},
      {RewardInfo::CreateGoldKeyReward, Profile::GoldKey},
      {RewardInfo::CreateReviveToken, Profile::ReviveToken},
      {[](int count) { return RewardInfo::CreateDesignCard(count, ItemTypeEnum::Belt); },
       [] { return Profile::Inventory().GetDesigns(ItemTypeEnum::Belt); }},
      {[](int count) { return RewardInfo::CreateCommonMaterials(count, ItemTypeEnum::Belt, ItemClassEnum::Epic); },
       [] { return IntResult(Profile::Inventory().CommonMaterialsCount()); }},
  };
  for (const auto& [create, held] : cases) {
    const int before = held().value;
    const Shared<RewardInfo> reward = create(3);
    // What a claim grants is fixed when the reward is built, so changing the model afterwards must
    // not matter. Listing the same reward twice pays twice: 3 + 3 = 6, not 198.
    reward->rewardData->count = 99;
    RewardInfo::ClaimAll({reward, reward}, kPlace, "test");
    EXPECT_EQ(held().value - before, 6) << EnumName(reward->rewardData->type);
  }
}

TEST_F(RewardInfoTest, AFailingOrMissingClaimDoesNotCostTheRest) {
  // Item 9 adds nothing to the inventory, and item 102 after it must still arrive, so one failure
  // may not end the loop over the list.
  RewardInfo::ClaimAll({RewardInfo::CreateRandomDesignCard(2), RewardInfo::CreateItem(9), RewardInfo::CreateItem(102)},
                       kPlace, "test");
  EXPECT_FALSE(TakeErrors().empty());
  ASSERT_EQ(Profile::Inventory().ItemsCount(), 1);
  EXPECT_EQ(Profile::Inventory().GetItem(0)->Config()->Id(), 102);
}

TEST_F(RewardInfoTest, PatrolCoinsRoundHalvesToEven) {
  // 3 * 12.5 = 37.5 rounds up to 38, but 5 * 12.5 = 62.5 rounds down to 62; rounding halves up
  // would give 63.
  SetPatrolRate(12.5f);
  EXPECT_EQ(Summary({RewardInfo::CreatePatrolCoin(3), RewardInfo::CreatePatrolCoin(5)}), "PatrolCoin:38 PatrolCoin:62");
}

TEST_F(RewardInfoTest, APendingGrantRunsOnceAtTheLatestOnQuit) {
  // Declared before the grants so that it outlives them, since their callbacks hold a reference to
  // it.
  std::vector<std::string> granted;
  PendingGrant settled([&] {
    granted.push_back("settled");
    // Settling from inside its own callback must do nothing, so the grant has to stop being owed
    // before the callback starts.
    settled.Settle();
  });
  PendingGrant cancelled([&] { granted.push_back("cancelled"); });
  PendingGrant failing([] { throw std::runtime_error("failed"); });
  PendingGrant left([&] {
    granted.push_back("left");
    // Created while the game quits and gone when this callback returns, yet its own callback must
    // still run.
    const PendingGrant levelUp([&] { granted.push_back("follower"); });
  });
  settled.Settle();
  cancelled.Cancel();
  EXPECT_FALSE(settled.Owed());
  EXPECT_TRUE(left.Owed());

  // Runs what is still owed. The exception from the failing grant must not keep the next one from
  // running, and it accounts for the single error expected below.
  Application::Quit();
  // Already run by the quit, so this must not add a second "left".
  left.Settle();
  EXPECT_THAT(granted, ElementsAre("settled", "left", "follower"));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Varrow
