/*
 * Checks the lookups through which the game reads its balance tables: which row answers for a
 * level, day or key, and what comes back when none fits. A test writes its tables as JSON through
 * Author and then calls the lookups, which read the same shared settings. The answer to a missing
 * row differs by lookup: some throw, some fall back on the last row, some go round the table, and
 * others give -1, null or an empty list, so callers cannot count on one rule.
 */
#include <map>

#include "engine/assets/fields.h"
#include "engine/assets/json.h"
#include "engine/core/enum_names.h"
#include "game/data/balance/balance_setting.h"
#include "game/data/balance/balance_utils.h"
#include "game/data/info/player_info.h"
#include "game/data/info/reward.h"
#include "support/engine_test.h"

namespace {

using namespace BalanceKit;
using namespace BalanceKit::BalanceUtils;
using namespace Varrow;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// No asset is there, so the tables are a new record's until a test fills them.
class BalanceLookups : public EngineTest {
 protected:
  // Writes straight into the settings that the lookups read. A field that a row leaves out has the
  // default of a new row, such as a wave's end time of 60.
  static void Author(std::string_view tables) { FromJson(Json::Parse(tables), DefaultSettings()); }
};

TEST_F(BalanceLookups, WithoutTheAssetTheBuiltInTablesAnswer) {
  EXPECT_EQ(Energy::MaxValue().value, 30);
  EXPECT_EQ(Patrol::MinDurationSeconds().value, 600);
  ASSERT_EQ(GoldPiggy::GetGoldPiggyModels().size(), 4u);
  EXPECT_EQ(GoldPiggy::GetGoldPiggyModels()[3].availableSeconds, 259600);
  EXPECT_THAT(DailyMissions::GetMissions(), IsEmpty());
  // Level 20 costs as much as level 8: past the end of the table its last row answers.
  for (const auto& [level, cost] : {std::pair{1, 5}, {8, 55}, {20, 55}}) {
    EXPECT_EQ(Gameplay::RequiredSkillPointForNextSkill(level), cost);
  }
}

TEST_F(BalanceLookups, AMissingRowThrows) {
  // Such a lookup has no neutral answer for a missing row and throws, where a level's duration or
  // waves come back as 0 or empty.
  EXPECT_ANY_THROW(Gameplay::RequiredSkillPointForNextSkill(0));
  EXPECT_ANY_THROW(Battle::GetCampaignReward(0, 1));
  EXPECT_ANY_THROW(Player::GetUpgradeValues(0));
  EXPECT_ANY_THROW(Player::GetNeededExpToLevelUp(1));
  EXPECT_ANY_THROW(Items::LevelUpCoinCost(1));
  EXPECT_ANY_THROW(DailyReward::GetDayRewardModel(0));
  EXPECT_ANY_THROW(Patrol::GetPatrolRate(1));
  EXPECT_ANY_THROW(WeeklyMissions::GetMissionByIndex(-1));
  EXPECT_ANY_THROW(Chapter::GetChapterChestText(0, 0));
}

TEST_F(BalanceLookups, EachModeReadsItsOwnLevels) {
  Author(R"({"chapterLevels": [{"environmentPrefabID": 2, "duration": 480, "waves": [{}], "bossGroups": [{}]}],
             "trailLevels": [{}, {}, {}, {}, {"environmentPrefabID": 4, "duration": 60, "isDark": true,
                                              "chapterRewardGem": 70, "chapterRewardEvolveMaterial": 2}]})");
  EXPECT_EQ(Battle::GetDuration(GameMode::Campaign, 0), 480);
  EXPECT_EQ(Battle::GetEnvironment(GameMode::Trial, 4), 4);
  EXPECT_TRUE(Battle::IsDark(GameMode::Trial, 4));
  // The campaign has one chapter here, yet asking about level 4 logs nothing, as the check for
  // errors further down shows.
  EXPECT_FALSE(Battle::IsDark(GameMode::Campaign, 4));
  // Trials lie in one list, three to a chapter, counted from 0: chapter 1, trial 1 is row 1 * 3 +
  // 1 = 4.
  EXPECT_EQ(Battle::GetTrialCompleteReward(1, 1)->gems, 70);
  EXPECT_EQ(Battle::GetTrialCompleteReward(1, 1)->evolution, 2);

  // The test mode borrows the environment of the chapter but has no duration, waves or bosses, and
  // this counts as no error.
  EXPECT_EQ(Battle::GetEnvironment(GameMode::Test, 0), 2);
  EXPECT_EQ(Battle::GetDuration(GameMode::Test, 0), 0);
  EXPECT_THAT(Battle::GetWaves(GameMode::Test, 0), IsEmpty());
  EXPECT_THAT(Battle::GetBosses(GameMode::Test, 0), IsEmpty());
  EXPECT_THAT(TakeErrors(), IsEmpty());

  // One past the last trial, and below the first. The six lookups in the loop log one error each,
  // with the same text even where no environment was asked for.
  for (const int level : {5, -1}) {
    EXPECT_EQ(Battle::GetEnvironment(GameMode::Trial, level), -1);
    EXPECT_EQ(Battle::GetDuration(GameMode::Trial, level), 0);
    EXPECT_FALSE(Battle::IsDark(GameMode::Trial, level));
    EXPECT_THAT(Battle::GetWaves(GameMode::Campaign, level), IsEmpty());
    EXPECT_THAT(Battle::GetBosses(GameMode::Campaign, level), IsEmpty());
    EXPECT_FALSE(Battle::GetTrialCompleteReward(0, level));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>(6, "No Config Environment id for this level "));
  }
}

TEST_F(BalanceLookups, ABattleGetsItsOwnWaves) {
  Author(
      R"({"chapterLevels": [{"waves": [{"delayBetweenSpawns": 0.3, "spawnType": "Group", "enemy": {"enemyID": 2}}]}]})");
  const Shared<WaveBalanceModel> changed = Battle::GetWaves(GameMode::Campaign, 0).at(0);
  // A battle may change its rows, as a pack does when it moves away from the player, so the lookup
  // must hand out copies and leave the table as it was.
  changed->enemy.enemyID = 9;
  EXPECT_EQ(Battle::GetWaves(GameMode::Campaign, 0).at(0)->ToString(),
            "wave number:1\nwave type:Group\nstartTime:0\nendTime:60\ndelayBetweenSpawns:0.3\n"
            "enemy type: NormalEnemy\nenemy id: 2\n");
}

TEST_F(BalanceLookups, ALostBattlePaysHalf) {
  Author(R"({"chapterLevels": [{"chapterRewardCoin": 5001, "chapterRewardXP": 1001}]})");
  // Only full progress pays in full: 0.99 pays the same half as 0. Halves are rounded down, 5001
  // to 2500 and 1001 to 500.
  for (const auto& [progress, coins, xp] : {std::tuple{0.f, 2500, 500}, {0.99f, 2500, 500}, {1.f, 5001, 1001}}) {
    EXPECT_EQ(Battle::GetCampaignReward(0, progress)->coins, coins);
    EXPECT_EQ(Battle::GetCampaignReward(0, progress)->playerXp, xp);
  }
}

TEST_F(BalanceLookups, Pickups) {
  Author(R"({"gameplayBalance": {"coinValues": {"single": 1, "some": 5, "lotsOf": 9}, "goldChestHighChacne": 0.25,
                                 "goldChest": [{"chapterNumber": 2, "safeBox": 7}]}})");
  Info::PlayerInfo player;
  player.stats.maxHealth = 200;
  player.stats.foodUpgradeValue = 10;
  player.stats.healFactor = 1.5f;
  EXPECT_FLOAT_EQ(Gameplay::GetHealValue(player).value, 105);

  for (const auto& [size, coins] : {std::pair{0, 0}, {1, 1}, {2, 5}, {3, 9}}) {
    EXPECT_EQ(Gameplay::GetCoinCountByBoxType(static_cast<CoinItemType>(size)).value, coins);
  }
  // Levels count from 0 and chapter numbers from 1, so level 1 finds the row of chapter 2. Level 2
  // would need a row for chapter 3, so it has no gold chest.
  EXPECT_EQ(Gameplay::GetGoldChestValues(1)->safeBox, 7);
  EXPECT_FALSE(Gameplay::IsGoldChestActive(2));
  std::map<int, int> prizes;
  for (int i = 0; i < 2000; ++i) ++prizes[Gameplay::GetGoldChestCount()];
  // A quarter of 2,000 is 500, with a standard deviation of about 19, so 80 leaves room for
  // chance. The sum below shows that no count but 3 and 5 comes up.
  EXPECT_NEAR(prizes[5], 500, 80);
  EXPECT_EQ(prizes[3] + prizes[5], 2000);
}

TEST_F(BalanceLookups, GemsDropByTheirChances) {
  const auto drops = [](DiamondDropChanceBalanceModel chances) {
    std::map<int, int> counts;
    for (int i = 0; i < 10000; ++i) ++counts[Gameplay::GetDiamondID(chances)];
    return counts;
  };
  // The chances add up to 0.5, and the other half of the draws gives -1, no gem.
  std::map<int, int> counts = drops({0.2f, 0.2f, 0.1f, 0});
  for (const auto& [id, expected] : {std::pair{-1, 5000}, {1, 2000}, {2, 2000}, {3, 1000}})
    EXPECT_NEAR(counts[id], expected, 200);
  EXPECT_EQ(counts[4], 0);

  // Chances that add up to more than 1 act as weights: 3 of 4 gives 7,500 of 10,000, and nothing
  // is left over for no gem. With no chances at all, each draw gives -1.
  counts = drops({0, 1, 0, 3});
  EXPECT_EQ(counts[-1], 0);
  EXPECT_NEAR(counts[4], 7500, 200);
  EXPECT_EQ(drops({})[-1], 10000);
}

TEST_F(BalanceLookups, ALuckyTrainOutcomePaysTheSameThroughoutARun) {
  Author(R"({"gameplayBalance": {"luckyTrain": {"cellCount": [1, 3], "cellPossibility": [50, 50],
                                                "coinCountBasedOnCell": [100, 1000], "coinFactorBasedOnCell": [1, 10]}}})");
  std::map<int, std::set<int>> coinsByCells;
  for (int i = 0; i < 40; ++i) {
    const auto [cells, coins] = Supply::LuckyTain_GetCellCountAndCoin();
    coinsByCells[cells].insert(coins);
    // Frames pass between the draws, so an outcome that changed with time would put a second
    // amount into its set.
    RunFrames();
  }
  ASSERT_EQ(coinsByCells.at(1).size(), 1u);
  // The amount is the base plus the factor times a step shared by the outcomes. With a step of -2,
  // one cell pays 100 - 2 = 98 and three pay 1000 - 20 = 980.
  const int step = *coinsByCells.at(1).begin() - 100;
  EXPECT_TRUE(step >= -3 && step <= 2);
  EXPECT_THAT(coinsByCells.at(3), ElementsAre(1000 + 10 * step));
}

TEST_F(BalanceLookups, UpgradesAddUpAndShowOneStat) {
  Author(R"({"basicEvolves": [{"attack": 12, "HP": 50, "price": 9}, {"armor": 2, "healValue": 7}, {"HP": 30}, {}]})");
  const auto [health, attack, armor, foodHeal] = Player::GetUpgradeValues(1);
  EXPECT_THAT((std::array{health, attack, armor, foodHeal}), ElementsAre(50, 12, 2, 7));
  // The rows up to the given one add up: 50 + 0 + 30. Index -1 stands for no upgrade yet and gives
  // zeros.
  EXPECT_EQ(Player::GetUpgradeValues(2).health, 80);
  EXPECT_EQ(Player::GetUpgradeValues(-1).health, 0);
  // One stat is shown where a row has several: attack 12 goes before health 50, and armor 2 before
  // healing 7. A row without stats shows 0, and -1 has neither value nor cost.
  for (const auto& [index, value, cost] : {std::tuple{-1, -1, -1}, {0, 12, 9}, {1, 2, 0}, {2, 30, 0}, {3, 0, 0}}) {
    EXPECT_EQ(Player::GetUpgradeCostValue(index).value, value);
    EXPECT_EQ(Player::GetUpgradeCostValue(index).cost, cost);
  }
}

TEST_F(BalanceLookups, PastTheLastPlayerLevelItsRowAnswers) {
  Author(R"({"playerLevelUps": [{"level": 2, "totalNeededExp": 10, "gemReward": 1, "energyReward": 2},
                                {"level": 3, "totalNeededExp": 20, "gemReward": 3, "energyReward": 4}]})");
  // The row for a level is the one that leads to the next: level 1 reads the row of level 2.
  EXPECT_EQ(Player::GetNeededExpToLevelUp(1).value, 10);
  // Levels past the table and negative ones get the last row. The limits of int are here because
  // adding to or subtracting from them could overflow on the way to a row.
  for (const int level : {2, 3, std::numeric_limits<int>::max(), -1, std::numeric_limits<int>::min()}) {
    EXPECT_EQ(Player::GetNeededExpToLevelUp(level).value, 20);
    EXPECT_EQ(Player::GetLevelUpGemReward(level).value, 3);
    EXPECT_EQ(Player::GetLevelUpEnergyReward(level).value, 4);
    EXPECT_EQ(Player::HasNextLevel(level), level == 2);
  }
}

TEST_F(BalanceLookups, ItemLevels) {
  Author(R"({"itemLevels": [{"level": 1, "beltValues": {"goodValue": 4}},
                            {"level": 2, "beltValues": {"goodValue": 6, "epicValue": 8}, "coinPrice": 50, "designPrice": 3},
                            {"level": 3}]})");
  EXPECT_EQ(Items::GetLevelValue(2, ItemClassEnum::Good, ItemTypeEnum::Belt).value, 6);
  EXPECT_EQ(Items::GetMaxLevel(ItemTypeEnum::Belt, ItemClassEnum::Good).value, 2);
  // The highest level is the count of rows that have a value for the class: Epic has one in row 2
  // alone, which makes 1, not 2.
  EXPECT_EQ(Items::GetMaxLevel(ItemTypeEnum::Belt, ItemClassEnum::Epic).value, 1);
  EXPECT_EQ(Items::GetMaxLevel(ItemTypeEnum::Shoes, ItemClassEnum::Good).value, 0);
  // The price of leaving level 1 stands in the row of level 2.
  EXPECT_EQ(Items::LevelUpCoinCost(1).value, 50);
  EXPECT_EQ(Items::LevelUpDesignCost(1).value, 3);
  // Goes by the rows alone: level 3 counts as a next level although no class has a value there.
  EXPECT_TRUE(Items::HasNextLevel(2));
  EXPECT_FALSE(Items::HasNextLevel(3));

  // Numbers that name no class give -1, and so does a slot number outside the enum; asking for the
  // values of no slot gives null.
  for (const ItemClassEnum noClass : {ItemClassEnum{0}, ItemClassEnum{16}}) {
    EXPECT_EQ(Items::GetLevelValue(1, noClass, ItemTypeEnum::Belt).value, -1);
    EXPECT_EQ(Items::GetMaxLevel(ItemTypeEnum::Belt, noClass).value, -1);
  }
  EXPECT_FALSE(Items::GetLevelValues(1, ItemTypeEnum::None));
  EXPECT_EQ(Items::GetMaxLevel(ItemTypeEnum{7}, ItemClassEnum::Good).value, -1);
}

TEST_F(BalanceLookups, DesignCardsAreDealtIntoStacksBySlot) {
  EXPECT_THAT(Items::GetRandomDesignCards(0), IsEmpty());
  EXPECT_THAT(Items::GetRandomDesignCards(-3), IsEmpty());
  EXPECT_EQ(Items::GetRandomOneDesignCard().count, 1);

  std::vector<ItemTypeEnum> slots;
  int total = 0;
  for (const DesignCardModel& stack : Items::GetRandomDesignCards(200)) {
    slots.push_back(stack.type);
    total += stack.count;
  }
  // One stack for each slot, in slot order, however the cards were dealt; with 200 cards it is all
  // but certain that no slot is left out.
  EXPECT_THAT(slots, testing::ElementsAreArray(kItemSlots));
  EXPECT_EQ(total, 200);
}

TEST_F(BalanceLookups, ChestsCountWithinTheirChapter) {
  Author(R"({"chapterChests": [
      {"chapterNumber": 2, "checkPointTime": 300, "itemId1Reward": 7}, {"chapterNumber": 1},
      {"chapterNumber": 2, "checkPointTime": 120, "text": "second", "itemId2Reward": 42, "coinReward": 1, "gemReward": 2,
       "goldKeyReward": 3, "randomItemReward": 4, "weaponDesignCardReward": 5, "armorDeisgnCardReward": 6,
       "necklaceDeisgnCardReward": 7, "beltDeisgnCardReward": 8, "glovesDeisgnCardReward": 9,
       "shoesDeisgnCardReward": 10, "randomDeisgnCardReward": 11}]})");
  // Chapter index 1 is chapter number 2. Its chests keep their table order, unsorted by time, and
  // the row of chapter 1 in between is not counted, so chest 1 is the third row.
  EXPECT_THAT(Chapter::GetChapterChestRewardCheckPoints(1), ElementsAre(300, 120));
  EXPECT_EQ(Chapter::GetChapterChestText(1, 1), "second");
  // The list has a place for both item ids, with -1 where the row names none.
  EXPECT_THAT(Chapter::GetChapterChestReward(1, 0)->itemIds, ElementsAre(7, -1));
  const Info::Reward paid = *Chapter::GetChapterChestReward(1, 1);
  EXPECT_THAT(paid.itemIds, ElementsAre(-1, 42));
  // The amounts run from 1 to 11 so that two fields mixed up in the copying would show.
  EXPECT_EQ((std::vector{paid.coins, paid.gems, paid.goldKey, paid.randomItem, paid.weaponDesignCard,
                         paid.armorDeisgnCard, paid.necklaceDeisgnCard, paid.beltDeisgnCard, paid.glovesDeisgnCard,
                         paid.shoesDeisgnCard, paid.randomDeisgnCard}),
            (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

  EXPECT_THAT(Chapter::GetChapterChestRewardCheckPoints(2), IsEmpty());
  EXPECT_FALSE(Chapter::GetChapterChestReward(2, 0));
}

TEST_F(BalanceLookups, DaysGoRoundTheirTables) {
  Author(
      R"({"dailyRewards": [{"rewardGem": 0}, {"rewardGem": 1}, {"rewardGem": 2}], "rookieLogin": [{}, {"rewardCoin": 5}],
             "dailyRewardExcellentItemType": ["Belt", "Shoes"], "dailyChestRewards": [{}, {}]})");
  // Three rows, so day 3 is row 0 again, 8 is row 2, and -1 counts back from the end to row 2. The
  // tables below have two rows, so day 3 falls on row 1 there.
  for (const auto& [day, row] : {std::pair{3, 0}, {8, 2}, {-1, 2}})
    EXPECT_EQ(DailyReward::GetDayRewardModel(day).rewardGem, row);
  EXPECT_EQ(RookieLogin::GetDayRewardModel(3).rewardCoin, 5);
  EXPECT_THAT(DailyReward::GetChests(), ElementsAre(0, 1));

  // These models are the table itself and not copies as the waves are, so what is written here is
  // found by the next lookup.
  DailyReward::GetChestRewardModels()[1].excellentItemType = DailyReward::GetExcellentItemType(3);
  EXPECT_EQ(DailyReward::GetChestRewardModels()[1].excellentItemType, ItemTypeEnum::Shoes);
}

TEST_F(BalanceLookups, MissionsAndGrowthFundRowsAreFoundByKey) {
  Author(R"({"serverLaunch": [{"day": 2, "targetValue": 1500}, {"day": 1},
                              {"day": 2, "type": "Eqpt_Equip1_Class", "targetValue": 3}],
             "growthFundPacks": [{"packId": 4}, {"packId": 2}],
             "growthFundRewards": [{"packId": 4, "playerLevel": 2}, {"packId": 2, "playerLevel": 2}, {"packId": 4, "playerLevel": 5}]})");
  const std::vector<ServerLaunchModel> secondDay = ServerLaunch::GetMissionsByDay(2);
  ASSERT_EQ(secondDay.size(), 2u);
  EXPECT_EQ(secondDay[0].TargetValueString(), "1500");
  // The target of a mission about an item's class is shown as the name of that class, 3 being
  // Better, and not as a number.
  EXPECT_EQ(secondDay[1].TargetValueString(), "Better");
  EXPECT_THAT(ServerLaunch::GetMissionsByDay(3), IsEmpty());

  EXPECT_THAT(GrowthFund::GetPurchasedPackIds(), ElementsAre(4, 2));
  // Rows found by a key keep their table order: the second row of pack 4 is the third of the
  // table.
  EXPECT_EQ(GrowthFund::GetRewardModelsByPackId(4).at(1).playerLevel, 5);
  EXPECT_EQ(GrowthFund::GetRewardModelsByPlayerLevel(2).at(1).packId, 2);
}

TEST_F(BalanceLookups, PatrolAndEnergy) {
  Author(R"({"patrol": {"patrolRates": [{"chapter": 1, "coinRate": 120, "expRate": 10, "designRate": 2, "itemRate": 4},
                                        {"chapter": 2, "coinRate": 200}]},
             "energy": {"dayGemCost": [10, 20, 40]}})");
  // A rate times the time gives the amount: 120 * 2.5 = 300 coins, 10 * 2.5 = 25 experience.
  EXPECT_EQ(Patrol::GetCoinValue(1, 2.5f).value, 300);
  EXPECT_EQ(Patrol::GetExpValue(1, 2.5f).value, 25);
  EXPECT_EQ(Patrol::GetDesignCountValue(1, 2.5f).value, 5);
  EXPECT_EQ(Patrol::GetItemCountValue(1, 2.5f).value, 10);
  // Chapter 7 is past the table, so the last row answers with its 200.
  EXPECT_EQ(Patrol::GetCoinRewardRate(7).value, 200);

  EXPECT_EQ(Energy::ChanceCountByGem().value, 3);
  // The price is found by how far the chances remaining are from the 3 in the table: 3 remaining
  // give the first price, 1 the third. With 0 the day's chances are used up, hence -1. More than 3
  // count the same way: 5 is two away and costs 40, 6 is three away and has no price.
  for (const auto& [remaining, price] : {std::pair{3, 10}, {1, 40}, {0, -1}, {5, 40}, {6, -1}}) {
    EXPECT_EQ(Energy::GetGemCost(remaining).value, price);
  }
}

TEST_F(BalanceLookups, Shop) {
  Author(R"({"shop": {"chapterPacks": [{"chapter": 2, "sku": "two"}],
                      "dailyOffs": [{"off": 0.25, "weigth": 90}, {"off": 0.5, "weigth": 5}, {"off": 0.75, "weigth": 5}]}})");
  // Three offers from three rows use each row once, whatever the weights, but in any order.
  EXPECT_THAT(Shop::DailyPack::GetOffValues(3), UnorderedElementsAre(0.25f, 0.5f, 0.75f));
  // With fewer rows than offers the one row is used again, so the count asked for is still met.
  DefaultSettings().shop.dailyOffs.resize(1);
  EXPECT_THAT(Shop::DailyPack::GetOffValues(2), ElementsAre(0.25f, 0.25f));

  EXPECT_EQ(Shop::ChapterPack::GetPack(2)->sku, "two");
  EXPECT_FALSE(Shop::ChapterPack::GetPack(3));
  EXPECT_THAT(TakeErrors(), ElementsAre("[Balance Kit] -  there is no chapter pack for chpater 3!"));
}

}  // namespace
