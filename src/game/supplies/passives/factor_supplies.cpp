/*
 * Turns a described share into a factor in the player's stats. Describe sets the limits of the
 * share, and OnAttach lets the base attach and then writes the factor: one plus the share, or one
 * minus it for the cooldown. The factor is assigned and not multiplied, so attaching another level
 * replaces what the one before it wrote.
 */
#include "game/supplies/passives/factor_supplies.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "game/data/info/player_stats.h"

namespace Varrow {

void SupplyCyberBracer::Describe(Fields& fields) {
  SupplyUpgradeBase::Describe(fields);
  fields("durationIncreasePercentage", durationIncreasePercentage).AtLeast(0);
}

std::string SupplyCyberBracer::ToString() const {
  return Format("{0}: level: {1}, Duration Increase Percentage(%): {2}", Ability::ToString(), level,
                durationIncreasePercentage);
}

void SupplyCyberBracer::OnAttach() {
  SupplyUpgradeBase::OnAttach();
  // A share of 0.1 gives 1.1, and a later level with 0.2 gives 1.2, not 1.1 times 1.2.
  Stats().durationIncreaseFactor = 1 + durationIncreasePercentage;
}

void SupplyEnergyBooster::Describe(Fields& fields) {
  SupplyUpgradeBase::Describe(fields);
  // The upper limit keeps the factor that OnAttach writes at 1 - 0.95 = 0.05 or more, so a
  // cooldown multiplied by it stays above zero.
  fields("reductionCooldownPercentage", reductionCooldownPercentage).Between(0, 0.95);
}

std::string SupplyEnergyBooster::ToString() const {
  return Format("{0}: level: {1}, Reduction Cooldown Percentage(%): {2}", Ability::ToString(), level,
                reductionCooldownPercentage);
}

void SupplyEnergyBooster::OnAttach() {
  SupplyUpgradeBase::OnAttach();
  // The share is subtracted here, since a smaller factor means a shorter wait: 0.08 leaves 0.92.
  Stats().cooldownFactor = 1 - reductionCooldownPercentage;
}

void SupplyEXPOrb::Describe(Fields& fields) {
  SupplyUpgradeBase::Describe(fields);
  fields("percentage", percentage).AtLeast(0);
}

std::string SupplyEXPOrb::ToString() const {
  return Format("{0}: level: {1}, exp pre(%): {2}", Ability::ToString(), level, percentage);
}

void SupplyEXPOrb::OnAttach() {
  SupplyUpgradeBase::OnAttach();
  // A share of 0.25 gives 1.25, and a share of 0 gives the neutral 1.
  Stats().skillPointGainFactor = 1 + percentage;
}

void SupplyNitrousOxide::Describe(Fields& fields) {
  SupplyUpgradeBase::Describe(fields);
  fields("percentage", percentage).AtLeast(0);
}

std::string SupplyNitrousOxide::ToString() const {
  return Format("{0}: level: {1}, projectile range increase pre(%): {2}", Ability::ToString(), level, percentage);
}

void SupplyNitrousOxide::OnAttach() {
  SupplyUpgradeBase::OnAttach();
  // With the share held at 0 or more, this factor is never below 1, so the passive cannot shorten
  // the range.
  Stats().projectileRangeFactor = 1 + percentage;
}

void SupplyOilCoupon::Describe(Fields& fields) {
  SupplyUpgradeBase::Describe(fields);
  fields("percentage", percentage).AtLeast(0);
}

std::string SupplyOilCoupon::ToString() const {
  return Format("{0}: level: {1}, gold gain pre(%): {2}", Ability::ToString(), level, percentage);
}

void SupplyOilCoupon::OnAttach() {
  SupplyUpgradeBase::OnAttach();
  Stats().goldGainFactor = 1 + percentage;
}

void SupplySabot::Describe(Fields& fields) {
  SupplyUpgradeBase::Describe(fields);
  fields("percentage", percentage).AtLeast(0);
}

std::string SupplySabot::ToString() const {
  return Format("{0}: level: {1}, projectile speed increase pre(%): {2}", Ability::ToString(), level, percentage);
}

void SupplySabot::OnAttach() {
  SupplyUpgradeBase::OnAttach();
  // Replaces the whole factor, so anything else that wants to change the projectile speed must not
  // write this same stat.
  Stats().projectileSpeedFactor = 1 + percentage;
}

}  // namespace Varrow
