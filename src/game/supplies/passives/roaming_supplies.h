#pragma once

#include "game/data/supplies/supply_upgrade_base.h"

namespace Varrow {

// Widens the reach of the pickup collector.
class SupplyMagnet final : public SupplyUpgradeBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;
  void OnAttach() override;

  float collectRangeMultiplier = 1;  // the share added: 1 doubles it
};

class SupplyRollerSkate final : public SupplyUpgradeBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;
  void OnReady() override;
  void OnDetach() override;

  float percentage = 1;  // of the base speed

 private:
  float speedValue = 0;
};

}  // namespace Varrow
