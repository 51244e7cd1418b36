#pragma once

#include "game/data/supplies/supply_upgrade_base.h"

namespace Varrow {

// Takes a share, rounded down, off every hit on the player.
class SupplyCombatHelmet final : public SupplyUpgradeBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;
  void OnDamageReceived(MessageData::AttackData& hit) override;

  float damageReductionRate = 0;
};

// Adds a share to every attack of the player's.
class SupplyMight final : public SupplyUpgradeBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;
  void ComputeAttackData(MessageData::AttackData& attack) override;

  float damagePercentage = 0;
};

}  // namespace Varrow
