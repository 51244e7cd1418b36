/*
 * Checks the shipped balance tables as data, and then the check that guards them. The first tests
 * read the tables through the lookups and look for gaps in the waves and for items that do not
 * grow stronger. The last one damages a copy of the tables in one way at a time and expects Faults
 * to name the damage.
 */
#include "engine/core/enum_names.h"
#include "game/data/balance/balance_setting.h"
#include "game/data/balance/balance_utils.h"
#include "support/game_test.h"

namespace {

using namespace BalanceKit;
using namespace BalanceKit::BalanceUtils;
using namespace Varrow;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

using BalanceAsset = GameTest;

TEST_F(BalanceAsset, EveryLevelHasEnemiesFromStartToEnd) {
  // Walks the waves in table order and extends the covered time with those that start no later
  // than it reaches: 0 to 60 and 60 to 120 cover 120, but 0 to 60 and 70 to 120 only 60. The test
  // for more than 0 is needed because a level that is not there answers no waves and a duration of
  // 0, which would otherwise pass.
  const auto covered = [](GameMode mode, int level) {
    int until = 0;
    for (const Shared<WaveBalanceModel>& wave : Battle::GetWaves(mode, level)) {
      if (wave->startTime <= until) until = std::max(until, wave->endTime);
    }
    return until > 0 && until >= Battle::GetDuration(mode, level);
  };
  for (int chapter = 0; chapter < 5; ++chapter) EXPECT_TRUE(covered(GameMode::Campaign, chapter)) << chapter;
  for (int trial = 0; trial < 15; ++trial) EXPECT_TRUE(covered(GameMode::Trial, trial)) << trial;
}

TEST_F(BalanceAsset, EveryLevelAndEveryClassMakesAnItemStronger) {
  for (const ItemTypeEnum slot : kItemSlots) {
    int lowerClass = 0;
    for (const ItemClassEnum itemClass : EnumValues<ItemClassEnum>()) {
      SCOPED_TRACE(EnumName(itemClass) + " " + EnumName(slot));
      const auto value = [&](int level) { return Items::GetLevelValue(level, itemClass, slot).value; };
      // Compares first levels between classes, so this relies on the enum listing the classes from
      // weakest to strongest.
      EXPECT_GT(value(1), lowerClass);
      lowerClass = value(1);
      const int highest = Items::GetMaxLevel(slot, itemClass).value;
      for (int level = 1; level < highest; ++level) ASSERT_GT(value(level + 1), value(level)) << level;
    }
  }
}

// Gathers the problems of the asset and of some of its parts in one list, as text. The chapter
// levels and daily missions must not be empty, since their first rows are read.
std::vector<std::string> Faults(const DefaultBalanceSettings& asset) {
  std::vector<Problem> list;
  Problems problems(list, "", "");
  const BalanceSetting& tables = asset.defaultSetting;
  asset.Check(problems);
  tables.chapterLevels.front().Check(problems);
  tables.gameplayBalance.luckyTrain.Check(problems);
  tables.dailiesMissions.front().Check(problems);
  tables.shop.Check(problems);

  std::vector<std::string> texts;
  for (const Problem& problem : list) texts.push_back(problem.ToString());
  return texts;
}

TEST_F(BalanceAsset, TheCheckFindsBrokenRules) {
  WriteAsset("Enemies/Extra/heavy.json", R"({"@ids": [1], "@tags": ["MiniBoss"]})");
  const auto shipped = Assets::Load<DefaultBalanceSettings>(DEFAULT_SETTING_PATH);
  // The undamaged tables must come out with no fault, or a match below might stem from them and
  // not from the damage.
  EXPECT_THAT(Faults(*shipped), IsEmpty());

  using Tables = BalanceSetting&;
  const std::pair<const char*, void (*)(Tables)> cases[]{
      {"needs 15 rows", [](Tables t) { t.trailLevels.pop_back(); }},
      {"out of order", [](Tables t) { std::ranges::reverse(t.chapterLevels[0].waves); }},
      {"no MiniBoss",
       [](Tables t) { t.chapterLevels[0].waves[0].enemy = {EnemyType::MiniBoss, 99, 1, 1, 1, 1, -1, {}}; }},
      {"no zoom 99", [](Tables t) { t.chapterLevels[0].zoomCameras[0].id = 99; }},
      {"chapter 6", [](Tables t) { t.chapterChests.pop_back(); }},
      {"must be the row for 2", [](Tables t) { t.playerLevelUps[0].level = 1; }},
      {"Good Belt has a gap", [](Tables t) { t.itemLevels[3].beltValues.goodValue = 0; }},
      {"row of zeros", [](Tables t) { t.itemLevels.pop_back(); }},
      {"without paying", [](Tables t) { t.weekliesChestRewards.back().medalValueToOpen = 9999; }},
      {"cannot be completed", [](Tables t) { t.dailiesMissions[0].type = MissionType::Login_Total; }},
      {"days 1 to 7", [](Tables t) { t.serverLaunch[0].day = 0; }},
      {"one row for each pack", [](Tables t) { t.growthFundRewards.pop_back(); }},
      {"whole numbers",
       [](Tables t) {
         // These add up to 1, so it is their being fractions that must be reported.
         t.gameplayBalance.luckyTrain.cellPossibility = {0.7f, 0.25f, 0.05f};
       }},
      {"three item offers", [](Tables t) { t.shop.dailyPacks.resize(2); }},
  };
  for (const auto& [fault, damage] : cases) {
    // A fresh copy for each case keeps the damages from adding up.
    DefaultBalanceSettings asset;
    asset.defaultSetting = shipped->defaultSetting;
    damage(asset.defaultSetting);
    EXPECT_THAT(Faults(asset), Contains(HasSubstr(fault)));
  }
}

}  // namespace
