#pragma once

#include "game/supplies/interval.h"
#include "game/supplies/weapons/weapon_supply_base.h"

namespace Varrow {

class ThunderBoldPresenter;

// After each cooldown, a series of strikes, each on a shape drawn at random from those around the player, or on a
// random spot near the player when there are none. A level may add a blast to every strike.
class SupplyThunderbolt final : public WeaponSupplyBase {
 public:
  static constexpr float kFallbackRadius = 10;  // of the random spot, around the player

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  std::string ToString() const override;

  EntityAttribute Attribute() const override { return EntityAttribute::Thunder; }
  void OnAttach() override;
  void Tick(float deltaTime) override;
  void Lighting();

  float ActualCooldown() const { return ScaledCooldown(cooldown); }
  Vec2 TargetPosition() const { return targetPosition; }

  Template<ThunderBoldPresenter> presenterTemplate;
  float lightingCount = 1;
  float areaRange = 1;
  float cooldown = 1;
  float shootingInterval = 0;
  float detectionRange = 1;
  LayerMask detectionLayers;
  bool hasBlast = false;
  Template<ThunderBoldPresenter> blastPresenterTemplate;
  float blastAtkMultiplier = 1;  // read by nothing: a blast hits as a bolt does
  float blastAreaRange = 1;

 private:
  Vec2 PickTarget();

  Interval cooldownTimer;
  Interval shootingTimer;
  float lightingCounter = 0;
  bool isLighting = false;
  Vec2 targetPosition{0};
};

}  // namespace Varrow
