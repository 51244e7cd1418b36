#pragma once

#include "game/data/supplies/supply_upgrade_base.h"
#include "game/supplies/interval.h"

namespace Varrow {

class SupplyHealer final : public SupplyUpgradeBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;
  void Tick(float deltaTime) override;

  float healPercentage = 0;  // of the maximum health
  float restoreRate = 5;     // seconds between heals

 private:
  Interval timer;
  float healValue = 0;
};

// Unlike the other passives, its levels compound: each raises the health that the earlier ones left.
class SupplyMaxHP final : public SupplyUpgradeBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;
  void OnAttach() override;
  void OnReady() override;

  float percentage = 1;

 private:
  void Raise(float share);

  int value = 0;
  bool heldAtStart = false;
};

}  // namespace Varrow
