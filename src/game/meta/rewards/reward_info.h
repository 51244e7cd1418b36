#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "game/data/reward_model.h"
#include "game/services/logic/analytics_names.h"

namespace BalanceKit {
struct DailiesMissionChestModel;
struct DailyRewardChestModel;
struct DailyRewardDayModel;
struct DesignCardModel;
struct GrowthFundRewardModel;
struct RookieLoginDailyModel;
struct ServerLaunchMissionChestModel;
struct ShopIapChapterPackModel;
struct WeekliesMissionChestModel;
}  // namespace BalanceKit

namespace Info {
struct Reward;
}

namespace Varrow {

class RewardInfo;
struct ShopDailyPackProfileModel;

using RewardList = std::vector<Shared<RewardInfo>>;

// Something to give: what is shown, and the action that grants it. Every call of `claim` grants again, so whoever owns
// the grant calls it once.
class RewardInfo {
 public:
  using Place = Zyl::Analytics::Place;
  using Claim = std::function<void(Place place, const std::string& item)>;

  static Shared<RewardInfo> CreateCoinReward(int count);
  static Shared<RewardInfo> CreateBattleGrabbedCoinReward(int count);
  static Shared<RewardInfo> CreatePatrolCoin(int hours);  // at the rate of the chapter that is the head now
  static Shared<RewardInfo> CreateGemReward(int count);
  static Shared<RewardInfo> CreateEvolutionReward(int count);
  static Shared<RewardInfo> CreateEnergyReward(int count);
  static Shared<RewardInfo> CreateExpReward(int count);
  static Shared<RewardInfo> CreateSilverKeyReward(int count);
  static Shared<RewardInfo> CreateGoldKeyReward(int count);
  static Shared<RewardInfo> CreateReviveToken(int count);
  static Shared<RewardInfo> CreateDesignCard(int count, ItemTypeEnum itemType);
  static Shared<RewardInfo> CreateItem(int id);
  static Shared<RewardInfo> CreateCommonMaterials(int count, ItemTypeEnum itemType, ItemClassEnum itemClass);
  // These two are only shown: whoever grants them draws the cards or the item.
  static Shared<RewardInfo> CreateRandomDesignCard(int count);
  static Shared<RewardInfo> CreateRandomItem(int count, ItemClassEnum itemClass, ItemTypeEnum itemType);

  // A reward for each field above 0.
  static RewardList Parse(const Info::Reward& reward);  // but for its patrol coins, revive tokens and random items
  static RewardList Parse(const BalanceKit::DailiesMissionChestModel& chest);
  static RewardList Parse(const BalanceKit::WeekliesMissionChestModel& chest);
  static RewardList Parse(const BalanceKit::DailyRewardChestModel& chest);
  static RewardList Parse(const BalanceKit::DailyRewardDayModel& day);
  static RewardList Parse(const BalanceKit::ShopIapChapterPackModel& pack);
  static RewardList Parse(const BalanceKit::RookieLoginDailyModel& day);
  static RewardList Parse(const BalanceKit::ServerLaunchMissionChestModel& chest);
  static RewardList Parse(const ShopDailyPackProfileModel& offer);                // one at most
  static Shared<RewardInfo> Parse(const BalanceKit::GrowthFundRewardModel& row);  // coins, else gems, else none

  // Adds the cards to the record's counts for their slots.
  static void FillDeisngCard(Info::Reward& reward, const std::vector<BalanceKit::DesignCardModel>& cards);

  // In order, passing over those without a claim. The list is a copy, since a claim may change the caller's.
  static void ClaimAll(RewardList rewards, Place place, const std::string& item);

  Shared<RewardModel> rewardData;  // changing it changes only what is shown
  Claim claim;                     // empty for a reward that is only shown
};

}  // namespace Varrow
