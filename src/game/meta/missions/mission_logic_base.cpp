/*
 * Turns game events into progress on the missions and chests stored in the profile. RegisterToApp
 * subscribes handlers that name a mission type with an amount or an action. CheckMissionCondition
 * walks the tracker's missions, finds each one's row through the virtual GetMissionModelByIndex,
 * applies the action and lets ValdiateMissionReward open the reward. A reward goes from NotReady
 * to ReadyToClaim to Claimed, and ResetData takes it back to the start. The Match and Fresh
 * helpers fit the lists to the number of table rows, which the lookups by id rely on.
 */
#include "game/meta/missions/mission_logic_base.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/core/time.h"
#include "game/data/app_events.h"
#include "game/data/balance/mission_models.h"
#include "game/data/info/game_info.h"
#include "game/data/items/item_class.h"
#include "game/data/items/item_config.h"
#include "game/framework/runtime/timer.h"
#include "game/profile/inventory/item.h"
#include "game/profile/profile.h"

namespace Varrow {
namespace {

namespace Events = App::Events;
using enum MissionType;

constexpr int kSlots = 6;

// Progress never wraps: coins earned over a lifetime can pass any 32-bit count.
int32_t Saturated(int64_t value) {
  // A sum of 2147483000 + 1000 stays at 2147483647 instead of turning negative.
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The P1 to P3 steps count as their base class, so an EpicP2 item advances Get_Eqpt_Epic. Classes
// without a mission give None, which the caller must filter out.
MissionType MissionOfClass(ItemClassEnum itemClass) {
  switch (itemClass) {
    case ItemClassEnum::Common:
      return Get_Eqpt_Normal;
    case ItemClassEnum::Good:
      return Get_Eqpt_Good;
    case ItemClassEnum::Better:
      return Get_Eqpt_Better;
    case ItemClassEnum::Excellent:
    case ItemClassEnum::ExcellentP1:
    case ItemClassEnum::ExcellentP2:
      return Get_Eqpt_Excellent;
    case ItemClassEnum::Epic:
    case ItemClassEnum::EpicP1:
    case ItemClassEnum::EpicP2:
    case ItemClassEnum::EpicP3:
      return Get_Eqpt_Epic;
    default:
      return None;
  }
}

// Counts exact matches: an item at level 11 does not count for level 10. Empty entries are
// skipped.
int EquippedWithLevel(int level) {
  const auto items = Profile::Inventory().GetEquippedItems();
  return static_cast<int>(
      std::ranges::count_if(items, [level](const Shared<Item>& item) { return item && item->Level().value == level; }));
}

// The class is given as the number of its enum value, because a mission's target is a plain
// integer.
int EquippedOfClass(int itemClass) {
  const auto items = Profile::Inventory().GetEquippedItems();
  return static_cast<int>(std::ranges::count_if(items, [itemClass](const Shared<Item>& item) {
    return item && item->Config() && item->Config()->Class() &&
           static_cast<int>(item->Config()->Class()->Enum()) == itemClass;
  }));
}

}  // namespace

bool MissionLogicBase::CanClaimAnyReward() const {
  const auto ready = [](const auto& entry) { return entry && entry->rewardState == RewardState::ReadyToClaim; };
  if (const MissionList* missions = Missions(); missions && std::ranges::any_of(*missions, ready)) return true;
  const ChestList* chests = Chests();
  return chests && std::ranges::any_of(*chests, ready);
}

int MissionLogicBase::RemainTime() const {
  return Quorvel::Timer::GetRemainSeconds(TimerId(), static_cast<float>(Time::Now()));
}

// Does nothing, so a tracker without missions need not override it.
void MissionLogicBase::RewardClaimed(const BalanceKit::MissionModel&, const MissionProfileModel&) {}

void MissionLogicBase::ChestRewardClaimed(const ChestRewardProfileModel& profileModel) {
  ChestList* chests = Chests();
  // The argument only supplies the id; the entry in the tracker's own list is the one that
  // changes. An unknown id throws before anything is altered.
  const Shared<ChestRewardProfileModel> chest = chests ? FindChest(*chests, profileModel.id) : nullptr;
  if (!chest) throw std::out_of_range("no such chest");
  chest->rewardState = RewardState::Claimed;
  // Raised after the state is set, so handlers already see the chest as claimed. Trackers
  // registered through the base RegisterToApp count it towards their Open_Chest missions.
  Events::OnChestOpened.RaiseGuarded();
}

void MissionLogicBase::ResetData() {
  if (ChestList* chests = Chests()) {
    for (const auto& chest : *chests) chest->rewardState = RewardState::NotReady;
  }
  if (MissionList* missions = Missions()) {
    for (const auto& mission : *missions) {
      mission->value = 0;
      mission->rewardState = RewardState::NotReady;
    }
  }
}

void MissionLogicBase::RegisterToApp() {
  // The handlers below hold `this` and are not unsubscribed here, so the tracker must outlive the
  // events' use of them.
  const auto add = [this](MissionType type, int value = 1) { CheckMissionAndUpdateData(type, value); };
  const auto equipment = [this] {
    // Jumps the progress to the target when the condition holds and otherwise leaves it alone. For
    // a target of 20, one equipped item at level 20 sets the value to 20, and the reward opens in
    // the same walk. Capturing `holds` by reference works because the action runs before
    // CheckMissionCondition returns.
    const auto setWhen = [this](MissionType type, const std::function<bool(int)>& holds) {
      CheckMissionCondition([type](MissionType t) { return t == type; },
                            [this, &holds](MissionProfileModel& mission) {
                              const int target = GetMissionModelByIndex(mission.id)->targetValue;
                              if (holds(target)) mission.value = target;
                            });
    };
    setWhen(Eqpt_Equip1_Level, [](int target) { return EquippedWithLevel(target) >= 1; });
    // Empty slots are not counted, so five matching items and one empty slot give 5 and the
    // condition fails.
    setWhen(Eqpt_EquipAll_Level, [](int target) { return EquippedWithLevel(target) == kSlots; });
    setWhen(Eqpt_Equip1_Class, [](int target) { return EquippedOfClass(target) >= 1; });
    setWhen(Eqpt_EquipAll_Class, [](int target) { return EquippedOfClass(target) == kSlots; });
  };

  Events::Gameplay::OnGameStarted.Subscribe([add] {
    if (GameInfo::mode == GameMode::Campaign) add(Play_MainChapter);
  });
  Events::Gameplay::OnGameFinished.Subscribe([add] {
    if (GameInfo::mode == GameMode::Campaign && GameInfo::finishState == GameFinishState::Win) add(Clear_Chapter);
    // Kills count in every mode and for any result, while Clear_Chapter above needs a campaign
    // win. The stats are read when the event is raised, so they must still be those of the
    // finished game.
    const Info::PlayerStats& stats = GameInfo::Player().stats;
    add(Defeat_Monster, stats.enemyKillCount);
    add(Defeat_Boss, stats.bossKillCount);
  });
  // Each kind of purchase counts twice, once for Purchase_Any and once for its own type.
  Events::Purchase::OnBillingSuccessed.Subscribe([add](const std::string&) {
    add(Purchase_Any);
    add(Buy);
  });
  Events::Purchase::OnEnergyPurchased.Subscribe([add] {
    add(Purchase_Any);
    add(Purchase_Energy);
  });
  Events::Purchase::OnShopPurchased.Subscribe([add] {
    add(Purchase_Any);
    add(Purchase_Shop);
  });
  Events::Purchase::OnShopHighChestClaimed.Subscribe([add] { add(Open_Chest_Eqpt_High); });
  Events::Items::OnClaimed.Subscribe([add](const Shared<Item>& item) {
    if (!item || !item->Config() || !item->Config()->Class()) return;
    if (const MissionType type = MissionOfClass(item->Config()->Class()->Enum()); type != None) add(type);
  });
  Events::Items::OnEquppied.Subscribe([equipment](const Shared<Item>&) { equipment(); });
  Events::Items::OnLevelUp.Subscribe([this, add, equipment](const Shared<Item>&) {
    add(Upgrade_Eqpt);
    CheckMissionCondition([](MissionType t) { return t == Eqpt_Level_One; },
                          [this](MissionProfileModel& mission) {
                            mission.value = EquippedWithLevel(GetMissionModelByIndex(mission.id)->targetValue);
                          });
    CheckMissionCondition([](MissionType t) { return t == Eqpt_Level_All; },
                          [](MissionProfileModel& mission) { mission.value = Profile::Inventory().ItemsCount(); });
    equipment();
  });
  Events::Items::OnMerged.Subscribe([add] { add(Merge); });
  Events::Player::OnLevelUp.Subscribe([this] {
    const int64_t level = Profile::PlayerLevel().value;
    const auto upTo = [this](MissionType type, int64_t most) {
      // Adds one for each level-up but never passes `most`: at level 5 a value of 4 becomes 5, and
      // a value of 5 stays 5. std::clamp needs `most` to be at least 0, so the level must not be
      // negative.
      CheckMissionCondition([type](MissionType t) { return t == type; },
                            [most](MissionProfileModel& mission) {
                              mission.value = Saturated(std::clamp<int64_t>(int64_t{mission.value} + 1, 0, most));
                            });
    };
    upTo(Player_Level, level);
    upTo(Unlock_Evolve, 4 * level);
  });
  Events::Player::OnUpgraded.Subscribe([add] { add(Evolve); });
  Events::Player::OnEvolved.Subscribe([add] { add(KeyEvolution); });
  Events::Patrol::OnPatrolClaimed.Subscribe([add] { add(Claim_Patrol); });
  Events::Patrol::OnQuickPatrolClaimed.Subscribe([add] { add(QuickPatrol); });
  Events::OnGemSpent.Subscribe([add](int count) { add(Spend_Gem_Total, count); });
  Events::OnCoinEarned.Subscribe([add](int count) { add(Get_Gold, count); });
  Events::OnGemEarned.Subscribe([add](int count) { add(Get_Gem, count); });
  Events::OnChestOpened.Subscribe([add] { add(Open_Chest); });
  Events::OnFirstLoginPerDay.Subscribe([add] { add(Login); });
}

// With no row to offer, CheckMissionCondition skips the entry.
const BalanceKit::MissionModel* MissionLogicBase::GetMissionModelByIndex(int) const { return nullptr; }

void MissionLogicBase::ValdiateMissionReward(MissionProfileModel& profileModel, const BalanceKit::MissionModel& model) {
  // Only NotReady can change here. A claimed reward is not opened again, and an open one stays
  // open even if the value later drops.
  if (profileModel.rewardState == RewardState::NotReady && profileModel.value >= model.targetValue) {
    profileModel.rewardState = RewardState::ReadyToClaim;
  }
}

void MissionLogicBase::CheckMissionAndUpdateData(MissionType missionType, int value) {
  // The sum is made in 64 bits before it is saturated; adding in 32 bits could overflow first.
  CheckMissionCondition(
      [missionType](MissionType type) { return type == missionType; },
      [value](MissionProfileModel& mission) { mission.value = Saturated(int64_t{mission.value} + value); });
}

void MissionLogicBase::CheckMissionCondition(const std::function<bool(MissionType)>& searcher,
                                             const std::function<void(MissionProfileModel&)>& action) {
  MissionList* missions = Missions();
  if (!missions) return;
  const MissionList walk = *missions;  // an action may raise an event that sorts or rebuilds the list
  // The copy shares ownership of the entries, so each stays alive through the walk even if the
  // list lets go of it.
  for (const Shared<MissionProfileModel>& mission : walk) {
    // Claimed missions keep their final value, while those ready to claim go on counting.
    if (mission->rewardState == RewardState::Claimed) continue;
    // The id is used as the row index, so the list must have been matched to its table before
    // events arrive.
    const BalanceKit::MissionModel* model = GetMissionModelByIndex(mission->id);
    if (!model || !searcher(model->type)) continue;
    action(*mission);
    ValdiateMissionReward(*mission, *model);
  }
}

Shared<MissionProfileModel> MissionLogicBase::FindMission(const MissionList& list, int id) {
  const auto found = std::ranges::find_if(list, [id](const auto& entry) { return entry && entry->id == id; });
  return found == list.end() ? nullptr : *found;
}

Shared<ChestRewardProfileModel> MissionLogicBase::FindChest(const ChestList& list, int id) {
  const auto found = std::ranges::find_if(list, [id](const auto& entry) { return entry && entry->id == id; });
  return found == list.end() ? nullptr : *found;
}

void MissionLogicBase::MatchMissions(MissionList& list, int rows) {
  std::set<int> seen;
  std::erase_if(list, [&](const Shared<MissionProfileModel>& entry) {
    // The insert stands last, so only ids within range are recorded, and the first entry of each
    // id is kept. With 3 rows and saved ids 2, 5, 2, one 2 remains and the loop below appends 0
    // and 1, giving 2, 0, 1.
    return !entry || entry->id < 0 || entry->id >= rows || !seen.insert(entry->id).second;
  });
  for (int id = 0; id < rows; ++id) {
    if (seen.contains(id)) continue;
    auto entry = MakeShared<MissionProfileModel>();
    // The id is stored in 16 bits, which limits a table to 32768 rows.
    entry->id = static_cast<int16_t>(id);
    list.push_back(entry);
  }
}

void MissionLogicBase::MatchChests(ChestList& list, int rows) {
  ChestList matched;
  // Walks the rows rather than the entries, so the result is in row order. Saved ids 2 and 0 with
  // 3 rows become 0, a new 1, and 2; duplicates and ids beyond the table are left behind.
  for (int id = 0; id < rows; ++id) {
    Shared<ChestRewardProfileModel> entry = FindChest(list, id);
    if (!entry) {
      entry = MakeShared<ChestRewardProfileModel>();
      // Eight bits hold ids up to 255, so a table may have at most 256 chests.
      entry->id = static_cast<uint8_t>(id);
    }
    matched.push_back(entry);  // a chest's place in its list is its row
  }
  list = std::move(matched);
}

MissionList MissionLogicBase::FreshMissions(int rows) {
  MissionList list;
  // Matching an empty list creates a new entry for every row.
  MatchMissions(list, rows);
  return list;
}

ChestList MissionLogicBase::FreshChests(int rows) {
  ChestList list;
  MatchChests(list, rows);
  return list;
}

void MissionLogicBase::OpenChestsFor(int medals, const std::function<int(int)>& thresholdOf) {
  ChestList* chests = Chests();
  if (!chests) return;
  for (size_t i = 0; i < chests->size(); ++i) {
    // The index serves as the table row, which holds because MatchChests orders the list by row.
    // With 50 medals and thresholds of 20, 40 and 60, the first two chests open; claimed ones stay
    // claimed.
    ChestRewardProfileModel& chest = *(*chests)[i];
    if (chest.rewardState == RewardState::NotReady && medals >= thresholdOf(static_cast<int>(i))) {
      chest.rewardState = RewardState::ReadyToClaim;
    }
  }
}

}  // namespace Varrow
