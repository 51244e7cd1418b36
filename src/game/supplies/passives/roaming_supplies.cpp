/*
 * Applies passives for pickup range and movement speed. The range is handed to the collector at
 * attach, while the speed is added once ready and taken back at detach.
 */
#include "game/supplies/passives/roaming_supplies.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "game/battle/pickups/ability_collector.h"
#include "game/battle/player/player_logic.h"
#include "game/data/info/player_stats.h"

namespace Varrow {

void SupplyMagnet::Describe(Fields& fields) {
  SupplyUpgradeBase::Describe(fields);
  fields("collectRangeMultiplier", collectRangeMultiplier).AtLeast(0);
}

std::string SupplyMagnet::ToString() const {
  return Format("{0}: level: {1}, range factor(%): {2}", Ability::ToString(), level, collectRangeMultiplier);
}

void SupplyMagnet::OnAttach() {
  SupplyUpgradeBase::OnAttach();
  // A player without a collector at this moment gets no wider range, and it is not tried again
  // later.
  if (const auto collector = Logic().GetAbility<Ability_Collector>()) collector->ModifyRange(collectRangeMultiplier);
}

void SupplyRollerSkate::Describe(Fields& fields) {
  SupplyUpgradeBase::Describe(fields);
  fields("percentage", percentage).AtLeast(0);
}

std::string SupplyRollerSkate::ToString() const {
  return Format("{0}: level: {1}, speed pre(%): {2}, speedValue: {3}", Ability::ToString(), level, percentage,
                speedValue);
}

void SupplyRollerSkate::OnReady() {
  // The amount is kept, so that OnDetach takes off exactly what was added even if the base speed
  // has changed since: 0.2 of 5 adds 1.
  speedValue = percentage * Stats().baseSpeed;
  Logic().SpeedUp(speedValue);
}

void SupplyRollerSkate::OnDetach() { Logic().SpeedUp(-speedValue); }

}  // namespace Varrow
