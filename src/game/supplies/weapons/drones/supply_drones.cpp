#include "game/supplies/weapons/drones/supply_drones.h"

#include "game/battle/player/player_logic.h"
#include "game/data/factory.h"
#include "game/data/info/game_info.h"

namespace Varrow {

// The black drone, asked first, claims the offer once it is at level 5; its flag then stays set.
bool SupplyDrone_Black::CheckEvolveCondition() const {
  const Shared<SupplyDrone_White> white = Logic().GetAbility<SupplyDrone_White>();
  if (!white) return false;
  if (level == kTopLevel) upgradeHistoryFlag = true;
  return level == kTopLevel && white->level == kTopLevel && !white->upgradeHistoryFlag;
}

// The white drone offers it only while the black one has not claimed it.
bool SupplyDrone_White::CheckEvolveCondition() const {
  if (const Shared<SupplyDrone_Black> black = Logic().GetAbility<SupplyDrone_Black>()) {
    upgradeHistoryFlag = black->level == kTopLevel && !black->upgradeHistoryFlag && level == kTopLevel;
  }
  return upgradeHistoryFlag;
}

void SupplyDroneEvolved::OnAttach() {
  SupplyDroneBase::OnAttach();
  // The saved levels already say what was absorbed; an evolution later in a resumed battle absorbs as any other.
  if (GameInfo::loadFromProfile && !Logic().StatsComputed()) return;

  const Shared<SupplyDrone_Black> black = Logic().GetAbility<SupplyDrone_Black>();
  const Shared<SupplyDrone_White> white = Logic().GetAbility<SupplyDrone_White>();
  if (!black || !white) return;
  auto& supplies = Factory::Supplies();
  const Shared<SupplyDefinition> blackDefinition = supplies.GetDefinitionConfig(black->id);
  const Shared<SupplyDefinition> whiteDefinition = supplies.GetDefinitionConfig(white->id);

  if (Logic().GetSupplyLevel(blackDefinition) == kEvolvedLevel) {
    Absorb(whiteDefinition);
    Logic().RemoveAbility<SupplyDrone_Black>();
  } else if (Logic().GetSupplyLevel(whiteDefinition) == kEvolvedLevel) {
    Absorb(blackDefinition);
    Logic().RemoveAbility<SupplyDrone_White>();
  }
}

// The absorbed drone's damage moves over, so that the statistics count it once.
void SupplyDroneEvolved::Absorb(const Shared<SupplyDefinition>& absorbed) {
  Info::DamageBySupply& totals = Stats().enemyDamageValue;
  totals[id] += totals.ValueOf(absorbed->id);
  if (totals.Contains(absorbed->id)) totals[absorbed->id] = 0;
  Logic().RemoveSupply(absorbed);
}

void SupplyDroneEvolved::TickShooting() {
  if (shootingIntervalTimer < launchInterval) return;
  shootingIntervalTimer = 0;
  if (stateTimer >= ActualDuration()) {  // the launching look and sound, once started, go on
    stateTimer = 0;
    isShooting = false;
  }
  LaunchMissile(LaunchPosition(), GetMissileDestination(currentRangeAngle));
  LaunchMissile(LaunchPosition(), GetMissileDestination(-currentRangeAngle));
}

}  // namespace Varrow
