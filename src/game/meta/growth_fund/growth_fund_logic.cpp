/*
 * Keeps the growth fund's saved packs and rewards in line with the balance data and moves rewards
 * from ready to claimed. The record is built at the first session and completed after each load,
 * and level-ups then mark rewards as ready. Readiness depends on the level alone; ownership of the
 * pack is a separate test, made when asking whether anything can be claimed.
 */
#include "game/meta/growth_fund/growth_fund_logic.h"

#include <algorithm>

#include "game/data/app_events.h"
#include "game/data/balance/shop_lookups.h"
#include "game/framework/runtime/loader.h"
#include "game/meta/rewards/reward_info.h"
#include "game/profile/profile.h"

namespace Varrow::GrowthFundLogic {
namespace {

namespace Balance = BalanceKit::BalanceUtils::GrowthFund;
using BalanceKit::GrowthFundPackModel;
using BalanceKit::GrowthFundRewardModel;

// Pack and level together identify a reward. The first match wins, and null means that the record
// has no such entry.
Shared<GrowthFundPackRewardProfileModel> FindEntry(int packId, int playerLevel) {
  for (const Shared<GrowthFundPackRewardProfileModel>& entry : Profile::GrowthFund().rewards) {
    if (entry->packId == packId && entry->playerLevel == playerLevel) return entry;
  }
  return nullptr;
}

bool HasPackEntry(int packId) {
  return std::ranges::any_of(Profile::GrowthFund().packs,
                             [packId](const auto& pack) { return pack->packId == packId; });
}

}  // namespace

void OnInitialized() {
  Profile::OnFirstSession.Subscribe(LoadFromBalanceKitToProfile);
  Quorvel::Loader::OnLoadCompleted().Subscribe([] {
    // Completion comes before the subscription, so a level-up finds the rows of an update already
    // in the record.
    CompleteFromBalanceKit();
    App::Events::Player::OnLevelUp.Subscribe(OnPlayerLevelUp);
  });
}

void LoadFromBalanceKitToProfile() {
  GrowthFundProfileModel& record = Profile::GrowthFund();
  // Clearing first lets this run again without doubling entries, but it also drops purchases and
  // claims.
  record.packs.clear();
  record.rewards.clear();
  for (const GrowthFundPackModel& pack : Balance::GetPackModels()) {
    const auto entry = std::make_shared<GrowthFundPackProfileModel>();
    entry->packId = pack.packId;
    entry->purchased = pack.isFree;
    record.packs.push_back(entry);
  }
  for (const GrowthFundPackModel& pack : Balance::GetPackModels()) {
    for (const GrowthFundRewardModel& row : Balance::GetRewardModelsByPackId(pack.packId)) {
      const auto entry = std::make_shared<GrowthFundPackRewardProfileModel>();
      entry->packId = pack.packId;
      entry->playerLevel = row.playerLevel;
      record.rewards.push_back(entry);
    }
  }
}

// A profile from the oldest layout has empty lists, and an update may bring rows. The rewards are put back in the
// balance's order, with entries that the balance no longer has at the end.
void CompleteFromBalanceKit() {
  GrowthFundProfileModel& record = Profile::GrowthFund();
  for (const GrowthFundPackModel& pack : Balance::GetPackModels()) {
    if (HasPackEntry(pack.packId)) continue;
    const auto entry = std::make_shared<GrowthFundPackProfileModel>();
    entry->packId = pack.packId;
    entry->purchased = pack.isFree;
    record.packs.push_back(entry);
  }
  const int level = Profile::PlayerLevel().value;
  RewardEntries ordered;
  for (const GrowthFundPackModel& pack : Balance::GetPackModels()) {
    for (const GrowthFundRewardModel& row : Balance::GetRewardModelsByPackId(pack.packId)) {
      // A saved entry is reused as the same object, so its claimed or ready state survives the
      // reordering.
      Shared<GrowthFundPackRewardProfileModel> entry = FindEntry(pack.packId, row.playerLevel);
      if (!entry) {
        entry = std::make_shared<GrowthFundPackRewardProfileModel>();
        entry->packId = pack.packId;
        entry->playerLevel = row.playerLevel;
        // No level-up will come again for a level already reached, so a new row starts ready. For
        // a player at level 12, a new row for level 10 is ready, while one for level 15 waits for
        // OnPlayerLevelUp.
        if (row.playerLevel <= level) entry->rewardState = RewardState::ReadyToClaim;
      }
      // Two balance rows with the same pack and level find the same saved entry, which must be
      // listed once.
      if (std::ranges::count(ordered, entry) == 0) ordered.push_back(entry);
    }
  }
  for (const Shared<GrowthFundPackRewardProfileModel>& entry : record.rewards) {
    if (std::ranges::count(ordered, entry) == 0) ordered.push_back(entry);
  }
  // Replaced only at the end, because FindEntry and the loop above still read the old list.
  record.rewards = std::move(ordered);
}

bool IsPackPurchased(int packId) {
  // The free pack counts as owned even when the record has no entry for it.
  if (packId == 0) return true;
  for (const Shared<GrowthFundPackProfileModel>& pack : Profile::GrowthFund().packs) {
    if (pack->packId == packId) return pack->purchased;
  }
  return false;
}

void PackPurchaseSuccess(int packId) {
  for (const Shared<GrowthFundPackProfileModel>& pack : Profile::GrowthFund().packs) {
    if (pack->packId == packId) pack->purchased = true;
  }
}

// Neither the state nor the ownership is tested here, so call it only for a reward that is ready
// and whose pack is owned. The entry is marked as claimed before the payout runs, so code that
// reacts to the payout already sees it as claimed.
void RewardClaimed(const GrowthFundRewardModel& model) {
  for (const Shared<GrowthFundPackRewardProfileModel>& entry : Profile::GrowthFund().rewards) {
    if (entry->packId == model.packId && entry->playerLevel == model.playerLevel) {
      entry->rewardState = RewardState::Claimed;
    }
  }
  if (const Shared<RewardInfo> payout = RewardInfo::Parse(model); payout && payout->claim) {
    payout->claim(Zyl::Analytics::Place::reward, "growth_fund");
  }
}

// The list is new but its entries are shared with the profile, so changing one changes the record.
// An unknown pack gives an empty list.
RewardEntries GetRewardProfileModelsByPackId(int packId) {
  RewardEntries entries;
  for (const Shared<GrowthFundPackRewardProfileModel>& entry : Profile::GrowthFund().rewards) {
    if (entry->packId == packId) entries.push_back(entry);
  }
  return entries;
}

RewardEntries GetRewardProfileModelsByPlayerLevel(int playerLevel) {
  RewardEntries entries;
  for (const Shared<GrowthFundPackRewardProfileModel>& entry : Profile::GrowthFund().rewards) {
    if (entry->playerLevel == playerLevel) entries.push_back(entry);
  }
  return entries;
}

bool CanClaimAnyReward() {
  return std::ranges::any_of(Profile::GrowthFund().rewards, [](const auto& entry) {
    // Rewards become ready in packs not yet bought too, so both tests are needed. Buying a pack
    // late makes all its ready rewards claimable at once.
    return entry->rewardState == RewardState::ReadyToClaim && IsPackPurchased(entry->packId);
  });
}

void OnPlayerLevelUp() {
  const int level = Profile::PlayerLevel().value;
  for (const Shared<GrowthFundPackRewardProfileModel>& entry : Profile::GrowthFund().rewards) {
    // Comparing with <= covers several levels gained at once: going from 4 to 7 readies the rows
    // for 5, 6 and 7. Claimed rows are left out, or every level-up would offer them again.
    if (entry->rewardState != RewardState::Claimed && entry->playerLevel <= level) {
      entry->rewardState = RewardState::ReadyToClaim;
    }
  }
}

}  // namespace Varrow::GrowthFundLogic
