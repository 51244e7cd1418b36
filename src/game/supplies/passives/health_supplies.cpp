/*
 * Heals the player at intervals, or raises the player's health once. The raise takes two steps:
 * OnAttach notes whether the stats exist yet, and OnReady uses that note to decide which levels to
 * apply before it refreshes the health bar.
 */
#include "game/supplies/passives/health_supplies.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/data/factory.h"
#include "game/data/info/player_stats.h"

namespace Varrow {

void SupplyHealer::Describe(Fields& fields) {
  SupplyUpgradeBase::Describe(fields);
  fields("healPercentage", healPercentage).AtLeast(0);
  fields("restoreRate", restoreRate).Positive();
}

std::string SupplyHealer::ToString() const {
  return Format("{0}: level: {1}, Heal Pre(%): {2}, rate: {3}, healValue: {4}", Ability::ToString(), level,
                healPercentage, restoreRate, healValue);
}

void SupplyHealer::Tick(float deltaTime) {
  if (!timer.Tick(deltaTime, restoreRate)) return;
  // The maximum is read at each heal, so a raised one counts from the next heal on: 0.02 of 150
  // heals 3.
  healValue = healPercentage * Stats().maxHealth;
  Logic().Heal(healValue);
}

void SupplyMaxHP::Describe(Fields& fields) {
  SupplyUpgradeBase::Describe(fields);
  fields("percentage", percentage).AtLeast(0);
}

std::string SupplyMaxHP::ToString() const {
  return Format("{0}: level: {1}, pre(%): {2}, value: {3}", Ability::ToString(), level, percentage, value);
}

void SupplyMaxHP::OnAttach() {
  SupplyUpgradeBase::OnAttach();
  // Noted at attach, because OnReady already works on the stats and could no longer tell the two
  // cases apart.
  heldAtStart = !Logic().StatsComputed();
}

void SupplyMaxHP::OnReady() {
  // The earlier levels of a supply that the battle starts with never had stats to raise.
  for (int earlier = 1; heldAtStart && earlier < level; ++earlier) {
    // A supply held at level 3 from the start applies levels 1, 2 and then its own 3, in that
    // order because they compound.
    Raise(Factory::Supplies().GetUpgradeConfig(id, earlier).As<SupplyMaxHP>()->percentage);
  }
  Raise(percentage);
  Player().UpdateHpBar();
}

void SupplyMaxHP::Raise(float share) {
  Info::PlayerStats& stats = Stats();
  // Rounded up: 0.25 takes 100 to 125, and a second 0.25 adds 32 to make 157.
  stats.maxHealth += Math::CeilToInt(share * stats.maxHealth);
  value = Math::CeilToInt(share * stats.currentHealth);
  stats.currentHealth += value;
}

}  // namespace Varrow
