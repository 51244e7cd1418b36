#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "game/data/balance/gameplay_models.h"
#include "game/data/balance/item_models.h"
#include "game/data/balance/level_models.h"
#include "game/data/balance/mission_models.h"
#include "game/data/balance/player_models.h"
#include "game/data/balance/reward_models.h"
#include "game/data/balance/shop_models.h"

namespace BalanceKit {

// Every number of the levels and the economy. The game reads it through `BalanceUtils`.
struct BalanceSetting {
  BalanceSetting();
  void Describe(Fields& fields);

  GameplayBalanceModel gameplayBalance;
  std::vector<ChapterLevelBalanceModel> chapterLevels;  // by chapter index
  std::vector<TrailLevelBalanceModel> trailLevels;      // by chapter index * 3 + trial index
  std::vector<ChapterChestModel> chapterChests;
  std::vector<CharacterUpgradeBalanceModel> basicEvolves;  // in the order they are bought
  std::vector<ItemLevelsBalanceModel> itemLevels;
  std::vector<DailyRewardDayModel> dailyRewards;
  std::vector<DailyRewardChestModel> dailyChestRewards;
  std::vector<Varrow::ItemTypeEnum> dailyRewardExcellentItemType;
  std::vector<RookieLoginDailyModel> rookieLogin;
  std::vector<MissionModel> dailiesMissions;
  std::vector<DailiesMissionChestModel> dailiesChestRewards;
  std::vector<MissionModel> weekliesMissions;
  std::vector<WeekliesMissionChestModel> weekliesChestRewards;
  std::vector<AchievementModel> achievements;
  std::vector<ServerLaunchModel> serverLaunch;
  std::vector<ServerLaunchMissionChestModel> serverLaunchChestRewards;
  std::vector<GrowthFundPackModel> growthFundPacks;
  std::vector<GrowthFundRewardModel> growthFundRewards;
  std::vector<GoldPiggyModel> goldPiggies;
  std::vector<PlayerLevelUpModel> playerLevelUps;
  EnergyModel energy;
  PatrolModel patrol;
  ShopModel shop;
};

class DefaultBalanceSettings final : public Asset {
 public:
  void Describe(Fields& fields) override;
  // The rules that span tables, or reach into other assets.
  void Check(Problems& problems) const override;

  BalanceSetting defaultSetting;
};

}  // namespace BalanceKit
