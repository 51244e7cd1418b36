/*
 * Declares passives that hold one share each and put it into the player's stats on being attached.
 * They override neither a tick nor a detach, so the effect is written once per attach and the
 * factor then stays until it is written again.
 */
#pragma once

#include "game/data/supplies/supply_upgrade_base.h"

namespace Varrow {

// Each of these is the only one to write its factor of the player's, so a level's value is the whole effect.

class SupplyCyberBracer final : public SupplyUpgradeBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;
  void OnAttach() override;

  // A fraction and not a whole percentage: 0.1 makes the factor 1.1.
  float durationIncreasePercentage = 0.1f;
};

class SupplyEnergyBooster final : public SupplyUpgradeBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;
  void OnAttach() override;

  // Taken away from one, so 0.08 leaves 0.92 of the cooldown.
  float reductionCooldownPercentage = 0.08f;
};

class SupplyEXPOrb final : public SupplyUpgradeBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;
  void OnAttach() override;

  // The default of 0 gives a factor of 1, which changes nothing.
  float percentage = 0;
};

class SupplyNitrousOxide final : public SupplyUpgradeBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;
  void OnAttach() override;

  float percentage = 0;
};

class SupplyOilCoupon final : public SupplyUpgradeBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;
  void OnAttach() override;

  float percentage = 0;
};

class SupplySabot final : public SupplyUpgradeBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;
  void OnAttach() override;

  float percentage = 0;
};

}  // namespace Varrow
