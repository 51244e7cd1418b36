#pragma once

#include <vector>

#include "engine/core/shared.h"

namespace BalanceKit {
struct GrowthFundRewardModel;
}

namespace Varrow {
struct GrowthFundPackRewardProfileModel;
}

// Pays at player-level milestones, from the packs that the player owns. Pack 0 is free; the others are bought once.
namespace Varrow::GrowthFundLogic {

using RewardEntries = std::vector<Shared<GrowthFundPackRewardProfileModel>>;

// A start-up hook: builds the record at the first session, and follows the player's level once loading completes.
void OnInitialized();

void LoadFromBalanceKitToProfile();  // replaces the record with the balance's packs and rows
// Adds what the balance has and the record lacks, such as rows of an update, and keeps the rest as it is.
void CompleteFromBalanceKit();

bool IsPackPurchased(int packId);
void PackPurchaseSuccess(int packId);
void RewardClaimed(const BalanceKit::GrowthFundRewardModel& model);  // also pays it
RewardEntries GetRewardProfileModelsByPackId(int packId);
RewardEntries GetRewardProfileModelsByPlayerLevel(int playerLevel);
bool CanClaimAnyReward();
void OnPlayerLevelUp();

}  // namespace Varrow::GrowthFundLogic
