#pragma once

#include "game/framework/storage/result_boxes.h"
#include "game/meta/rewards/reward_info.h"

// Idle income, at the head chapter's hourly rates, from one claim until the patrol is full. Play time earns coins and
// experience, in slices; time with the game closed also earns design cards and items. Nothing here grants a reward.
namespace Varrow::PatrolLogic {

void OnInitialized();  // the start-up hook

// From 0 to the patrol's maximum duration.
IntResult LastClaimedPassedSeconds();
IntResult LoggedOutPassedSeconds();
IntResult RemainTimeToMaxDuration();  // negative once it is full
IntResult RemainSecondsToClaim();
bool IsFull();
bool CanClaim();

// The quick earnings left today.
IntResult QuickEarning_RemainCountByEnergy();
IntResult QuickEarning_RemainCountByAd();
void SetQuickEarning_RemainCountByEnergy(int count);
void SetQuickEarning_RemainCountByAd(int count);

FloatResult SecondsToHours(int seconds);
void CalculateInAppReward();
void CalculateOutAppReward();

// Call these once the rewards are on their way to the player.
void PatrolClaimed();
void QuickEarningPatrolClaimedByAd();
void QuickEarningPatrolClaimedByEnergy();

// A preview only counts the cards and items; a real list draws them, anew at every call.
RewardList GetPatrolRewardPreviews();
RewardList GetPatrolRewards();
RewardList GetQuickEarningPatrolRewardPreviews();
RewardList GetQuickEarningPatrolRewards();
RewardList GetCustomPatrolRewardsPreview(int coinReward, int expReward, int designCountReward, int itemCountReward);
RewardList GetCustomPatrolRewards(int coinReward, int expReward, int designCountReward, int itemCountReward);

}  // namespace Varrow::PatrolLogic
