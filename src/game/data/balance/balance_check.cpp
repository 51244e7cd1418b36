/*
 * Checks the balance tables against each other, against the game's config and against what the
 * screens can show. `DefaultBalanceSettings::Check` loads the config and runs one function for
 * each area of the game. They change nothing in the tables; each finding goes to a `Problems`
 * object, which `At` narrows to the table or row concerned. The checks don't stop one another, so
 * a single run can report faults from several tables.
 */
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/enum_names.h"
#include "game/data/balance/balance_setting.h"
#include "game/data/balance/rows.h"
#include "game/data/config/config.h"
#include "game/data/content_rules.h"
#include "game/data/game_mode.h"

namespace BalanceKit {
namespace {

using namespace Varrow;
using namespace Varrow::ContentRules;

// The screens have room for exactly so many.
constexpr size_t kChestsInARow = 5;
constexpr size_t kDaysInAnEvent = 7;
// Multiplies the player's levels: 10 levels need 30 rows in `basicEvolves`.
constexpr size_t kUpgradesPerLevel = 3;
// `CheckGrowthFund` also spells out the pack ids 0, 1 and 2, so the two must change together.
constexpr size_t kGrowthFundPacks = 3;

// Row i has the key `first` + i.
template <class Row>
void RequireConsecutive(Problems problems, const std::vector<Row>& rows, int Row::*key, int first) {
  // Stops at the first wrong row, since one missing row shifts all that follow. With `first` 2 and
  // the keys 2, 4, 5, only the second row is reported, as the one that must be for 3.
  for (int i = 0; i < std::ssize(rows); ++i) {
    if (rows[i].*key != first + i) return problems.At(i).Report("must be the row for {}", first + i);
  }
}

void CheckCampaign(const Problems& problems, const BalanceSetting& tables, const Config& config) {
  const size_t chapters = config.meta.player.maxChapter;
  RequireCount(problems.At("chapterLevels"), tables.chapterLevels.size(), chapters);
  RequireCount(problems.At("trailLevels"), tables.trailLevels.size(), chapters * kTrialsPerChapter);

  for (size_t i = 0; i < tables.chapterLevels.size(); ++i) {
    const ChapterLevelBalanceModel& chapter = tables.chapterLevels[i];
    Problems row = problems.At("chapterLevels").At(i);
    // Holds for the first chapter only: 310 fails there, and 311 passes.
    row.Require(i > 0 || chapter.duration > 310, "must last beyond 310 s, for the shop to unlock and for resuming");
    for (const ZoomCameraModel& zoom : chapter.zoomCameras) {
      // The id is an index into the camera's zooms: with three of them, 0 to 2 are valid.
      row.Require(zoom.id >= 0 && zoom.id < std::ssize(config.gameplay.camera.zoomConfigs), "the camera has no zoom {}",
                  zoom.id);
    }
  }

  // The teaser after the last chapter shows chests too.
  for (int number = 1; number <= config.meta.player.maxChapter + 1; ++number) {
    const auto chests = RowsWith(tables.chapterChests, &ChapterChestModel::chapterNumber, number);
    Problems ofChapter = problems.At("chapterChests").At(fmt::format("(chapter {})", number));
    RequireCount(ofChapter, chests.size(), config.meta.chapterChestCount);
    RequireAscending(ofChapter, chests, &ChapterChestModel::checkPointTime, /*strictly=*/true);
    // The teaser's number lies beyond the chapter table, so it has no duration to compare with.
    // `back()` also needs at least one chest, and it is the latest one because the times must
    // ascend.
    if (!chests.empty() && number <= std::ssize(tables.chapterLevels)) {
      ofChapter.Require(chests.back().checkPointTime <= tables.chapterLevels[number - 1].duration,
                        "the last checkpoint lies after the chapter's end");
    }
  }

  RequireCount(problems.At("patrol").At("patrolRates"), tables.patrol.patrolRates.size(), chapters);
  RequireConsecutive(problems.At("patrol").At("patrolRates"), tables.patrol.patrolRates, &PatrolRateModel::chapter, 1);
}

void CheckPlayer(const Problems& problems, const BalanceSetting& tables, const Config& config) {
  const size_t levels = config.meta.player.maxLevelNumber;
  RequireCount(problems.At("basicEvolves"), tables.basicEvolves.size(), levels * kUpgradesPerLevel);
  RequireCount(problems.At("playerLevelUps"), tables.playerLevelUps.size(), levels);
  // Starts at 2, as a player begins on level 1 and needs no row to get there. Together with the
  // count above, 50 levels mean rows for 2 to 51.
  RequireConsecutive(problems.At("playerLevelUps"), tables.playerLevelUps, &PlayerLevelUpModel::level, 2);

  problems.At("energy").Require(!tables.energy.dayGemCost.empty(), "needs a gem price");
  // The lower of the two limits counts: if a new player has 30 energy and restoring ends at 20, a
  // battle may cost 20 at most.
  problems.At("gameplayBalance")
      .Require(tables.gameplayBalance.requireEnergyToPlayCampign <=
                   std::min(config.profilePreset.energies, tables.energy.restoringMaxValue),
               "a battle costs more energy than a new player has, or than is ever restored");
}

void CheckItemLevels(Problems problems, const std::vector<ItemLevelsBalanceModel>& rows) {
  RequireConsecutive(problems, rows, &ItemLevelsBalanceModel::level, 1);
  for (const ItemTypeEnum slot : kItemSlots) {
    // So the lowest class must reach at least level 1.
    ptrdiff_t lowerClassLevels = 1;
    // Relies on the enum listing the classes from lowest to highest, since each is measured
    // against the one before it.
    for (const ItemClassEnum itemClass : EnumValues<ItemClassEnum>()) {
      const auto reaches = [&](const ItemLevelsBalanceModel& row) { return row.Of(slot)->Of(itemClass) != 0; };
      // The count of rows with a value is also the highest level, as long as levels run from 1 and
      // the column has no gap. The next check sees to the gap: the values 5, 5, 0, 5 fail, while
      // 5, 5, 5, 0 give level 3.
      const ptrdiff_t levels = std::ranges::count_if(rows, reaches);
      const std::string column = EnumName(itemClass) + " " + EnumName(slot);
      problems.Require(std::ranges::is_partitioned(rows, reaches), "{} has a gap in its levels", column);
      // A merge keeps the item's level.
      problems.Require(levels >= lowerClassLevels, "{} must reach level {}", column, lowerClassLevels);
      // With five rows, no column may go beyond level 4.
      problems.Require(levels < std::ssize(rows), "{} needs a row of zeros above its highest level", column);
      lowerClassLevels = levels;
    }
  }
}

template <class Chest, class Mission>
void CheckMedalChests(Problems problems, const std::vector<Chest>& chests, const std::vector<Mission>& missions) {
  RequireAscending(problems, chests, &Chest::medalValueToOpen, /*strictly=*/true);
  int freeMedals = 0;
  // Missions that ask for a purchase don't count. With rewards of 20 and 30 and a `Buy` mission of
  // 50, the sum is 50, and a last chest at 60 medals is reported.
  for (const Mission& mission : missions) freeMedals += mission.type == MissionType::Buy ? 0 : mission.medalReward;
  // The last chest stands for all, because it needs the most medals once the values ascend.
  problems.Require(!chests.empty() && chests.back().medalValueToOpen <= freeMedals,
                   "needs chests that the {} medals to be had without paying can open", freeMedals);
}

void CheckMissions(const Problems& problems, const BalanceSetting& tables) {
  RequireCount(problems.At("dailiesChestRewards"), tables.dailiesChestRewards.size(), kChestsInARow);
  RequireCount(problems.At("weekliesChestRewards"), tables.weekliesChestRewards.size(), kChestsInARow);
  CheckMedalChests(problems.At("dailiesChestRewards"), tables.dailiesChestRewards, tables.dailiesMissions);
  CheckMedalChests(problems.At("weekliesChestRewards"), tables.weekliesChestRewards, tables.weekliesMissions);
  CheckMedalChests(problems.At("serverLaunchChestRewards"), tables.serverLaunchChestRewards, tables.serverLaunch);
  for (const ServerLaunchMissionChestModel& chest : tables.serverLaunchChestRewards) {
    // Only an id above 0 names an item whose file must exist.
    if (chest.rewardItemId > 0) RequireFile(problems.At("serverLaunchChestRewards"), "Items/", chest.rewardItemId);
  }

  std::set<int> days;
  for (const ServerLaunchModel& mission : tables.serverLaunch) days.insert(mission.day);
  // Comparing whole sets finds a missing day as well as a day 8, while several missions may share
  // a day.
  problems.At("serverLaunch").Require(days == std::set{1, 2, 3, 4, 5, 6, 7}, "needs missions for exactly days 1 to 7");
}

void CheckLoginRewards(const Problems& problems, const BalanceSetting& tables) {
  RequireCount(problems.At("dailyRewards"), tables.dailyRewards.size(), kDaysInAnEvent);
  RequireCount(problems.At("dailyChestRewards"), tables.dailyChestRewards.size(), kChestsInARow);
  RequireCount(problems.At("rookieLogin"), tables.rookieLogin.size(), kDaysInAnEvent);
  const std::vector<ItemTypeEnum>& slots = tables.dailyRewardExcellentItemType;
  problems.At("dailyRewardExcellentItemType")
      .Require(!slots.empty() && std::ranges::count(slots, ItemTypeEnum::None) == 0, "needs slots, and not \"None\"");
}

void CheckGrowthFund(const Problems& problems, const BalanceSetting& tables, const Config& config) {
  const std::vector<GrowthFundPackModel>& packs = tables.growthFundPacks;
  RequireCount(problems.At("growthFundPacks"), packs.size(), kGrowthFundPacks);
  RequireConsecutive(problems.At("growthFundPacks"), packs, &GrowthFundPackModel::packId, 0);
  for (const GrowthFundPackModel& pack : packs) {
    // Works both ways: pack 0 must be free, and no other pack may be.
    problems.At("growthFundPacks").Require(pack.isFree == (pack.packId == 0), "the first pack is the only free one");
  }

  // A multiset, so that a doubled row shows: the packs 0, 1, 1, 2 differ from 0, 1, 2, which a set
  // would hide. Levels without any row don't appear here and are not reported.
  std::map<int, std::multiset<int>> packsByLevel;
  for (const GrowthFundRewardModel& row : tables.growthFundRewards) packsByLevel[row.playerLevel].insert(row.packId);
  for (const auto& [level, packIds] : packsByLevel) {
    Problems rewards = problems.At("growthFundRewards");
    rewards.Require(packIds == std::multiset{0, 1, 2}, "level {} needs one row for each pack", level);
    rewards.Require(level <= config.meta.player.maxLevelNumber, "no player reaches level {}", level);
  }
}

}  // namespace

void DefaultBalanceSettings::Check(Problems& outer) const {
  Problems problems = outer.At("defaultSetting");
  const Shared<Config> config = Assets::Load<Config>("Configs/Config");
  // Several checks take their limits from the config, so without it this one problem is reported
  // and no table is looked at.
  if (!config) return problems.Report("cannot be checked without \"Configs/Config\"");

  CheckCampaign(problems, defaultSetting, *config);
  CheckPlayer(problems, defaultSetting, *config);
  CheckItemLevels(problems.At("itemLevels"), defaultSetting.itemLevels);
  CheckMissions(problems, defaultSetting);
  CheckLoginRewards(problems, defaultSetting);
  CheckGrowthFund(problems, defaultSetting, *config);
  // Only the numbering from 0 is checked, not how many rows there are, so an empty table passes.
  RequireConsecutive(problems.At("goldPiggies"), defaultSetting.goldPiggies, &GoldPiggyModel::id, 0);
}

}  // namespace BalanceKit
