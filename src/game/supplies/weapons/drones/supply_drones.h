#pragma once

#include "game/supplies/weapons/drones/supply_drone_base.h"

namespace Varrow {

class SupplyDefinition;

// Both plain drones at level 5 offer their shared evolution, but never both in one offer.
class SupplyDrone_Black final : public SupplyDroneBase {
 public:
  EntityAttribute Attribute() const override { return EntityAttribute::BlackDrone; }
  bool CheckEvolveCondition() const override;
};

class SupplyDrone_White final : public SupplyDroneBase {
 public:
  EntityAttribute Attribute() const override { return EntityAttribute::WhiteDrone; }
  bool CheckEvolveCondition() const override;
};

// Level 6 of either drone: two mirrored streams, and it takes both plain drones' places. Its missiles count as white.
class SupplyDroneEvolved final : public SupplyDroneBase {
 public:
  EntityAttribute Attribute() const override { return EntityAttribute::WhiteDrone; }
  void OnAttach() override;

 private:
  void TickShooting() override;
  void Absorb(const Shared<SupplyDefinition>& absorbed);
};

}  // namespace Varrow
