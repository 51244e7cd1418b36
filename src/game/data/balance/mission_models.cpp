/*
 * Binds mission and chest rows to named fields and refuses missions that a player could not finish
 * or read. The type decides what targetValue means: an item class for two of the types, a plain
 * number for the rest. Check and TargetValueString both leave that decision to TargetsItemClass,
 * so they cannot disagree. Achievements and launch missions add their fields to the base's and
 * inherit its Check.
 */
#include "game/data/balance/mission_models.h"

#include "engine/assets/fields.h"
#include "engine/assets/problems.h"
#include "game/data/items/item_enums.h"

namespace BalanceKit {
namespace {

using Varrow::MissionType;

// A new type whose target is a class must be added here. Otherwise Check would take any positive
// number for it, and players would see that number instead of the class's name.
bool TargetsItemClass(MissionType type) {
  return type == MissionType::Eqpt_Equip1_Class || type == MissionType::Eqpt_EquipAll_Class;
}

// Whatever is not listed passes, so a new type that no event counts is accepted until it gets an
// entry here.
bool CanBeCompleted(MissionType type) {
  using enum MissionType;
  // No event counts these, but for the last two, which compare a number of items with a level.
  constexpr MissionType kUnusable[]{None,
                                    Play_DailyStage,
                                    Play_DailyChallenge,
                                    Clear_Challenge,
                                    QuickPatrol_Gold,
                                    Get_Eqpt,
                                    Open_Chest_Total,
                                    Defeat_Boss_Total,
                                    Get_Eqpt_Total,
                                    Login_Total,
                                    Play_MainChapter_Total,
                                    Defeat_Monster_Total,
                                    Purchase_Any_Total,
                                    Purchase_Energy_Total,
                                    Merge_Total,
                                    Eqpt_Level_One,
                                    Eqpt_Level_All};
  return std::ranges::count(kUnusable, type) == 0;
}

}  // namespace

void MissionModel::Describe(Fields& fields) {
  fields("type", type);
  fields("description", description);
  fields("targetValue", targetValue);
  fields("medalReward", medalReward).AtLeast(0);
}

void MissionModel::Check(Problems& problems) const {
  problems.Require(CanBeCompleted(type), "a mission of type {} cannot be completed", EnumName(type));
  // Holds for class targets too, so a class with the number 0 could not be a target.
  problems.Require(targetValue > 0, "the target must be above 0");
  // Other types skip the test, since a count such as 30 need not match any class.
  problems.Require(!TargetsItemClass(type) || IsNamed(static_cast<Varrow::ItemClassEnum>(targetValue)),
                   "the target must be an item class");
  // The message is a format string, so its doubled braces print as the plain {0} that find looks
  // for.
  problems.Require(description.find("{0}") != std::string::npos, "the description must hold \"{{0}}\"");
}

// Relies on Check for class targets, which makes sure that the number has a name to print. A plain
// target of 7 gives "7".
std::string MissionModel::TargetValueString() const {
  return TargetsItemClass(type) ? EnumName(static_cast<Varrow::ItemClassEnum>(targetValue))
                                : std::to_string(targetValue);
}

void AchievementModel::Describe(Fields& fields) {
  MissionModel::Describe(fields);
  fields("rewardGem", rewardGem).AtLeast(0);
}

void ServerLaunchModel::Describe(Fields& fields) {
  MissionModel::Describe(fields);
  // GetMissionsByDay picks its rows by this number.
  fields("day", day);
  fields("rewardGem", rewardGem).AtLeast(0);
}

void DailiesMissionChestModel::Describe(Fields& fields) {
  fields("medalValueToOpen", medalValueToOpen);
  fields("rewardDesign", rewardDesign);
  fields("rewardGem", rewardGem);
  fields("rewardPatrolCoin", rewardPatrolCoin);
  fields("rewardReviveToken", rewardReviveToken);
  fields("rewardSilverKey", rewardSilverKey);
}

void WeekliesMissionChestModel::Describe(Fields& fields) {
  fields("medalValueToOpen", medalValueToOpen);
  fields("rewardDesign", rewardDesign);
  fields("rewardGem", rewardGem);
  fields("rewardPatrolCoin", rewardPatrolCoin);
  fields("rewardReviveToken", rewardReviveToken);
  fields("rewardGoldKey", rewardGoldKey);
}

void ServerLaunchMissionChestModel::Describe(Fields& fields) {
  fields("medalValueToOpen", medalValueToOpen);
  fields("rewardDesign", rewardDesign);
  fields("rewardGem", rewardGem);
  fields("rewardGoldKey", rewardGoldKey);
  fields("rewardItemId", rewardItemId);
}

}  // namespace BalanceKit
