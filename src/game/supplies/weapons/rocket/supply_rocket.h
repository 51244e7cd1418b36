#pragma once

#include "game/supplies/weapons/volley.h"
#include "game/supplies/weapons/weapon_supply_base.h"

namespace Varrow {

class RocketPresenter;

// Launches volleys of rockets at the nearest enemy. A rocket pierces a few enemies and explodes on the last.
class SupplyRocket final : public WeaponSupplyBase {
 public:
  static constexpr float kDefaultLifeTime = 10;  // seconds, for a negative `rocketLifeTime`

  void Describe(Fields& fields) override;
  std::string ToString() const override;

  EntityAttribute Attribute() const override { return EntityAttribute::Rocket; }
  void OnAttach() override;
  void Tick(float deltaTime) override;
  void LaunchRocket();

  float ActualSpeed() const { return ScaledSpeed(speed); }
  float ActualCooldown() const { return ScaledCooldown(lunchCooldown); }
  float ActualRocketLifeTime() const { return ScaledDuration(rocketLifeTime); }
  Vec3 ActualRocketScale() const;

  Template<RocketPresenter> presenterTemplate;
  float speed = 1;                // units a second
  float explosionAreaRange = 1;   // units, not scaled
  float lunchCooldown = 1;        // seconds between volleys
  float shootingInterval = 0.5f;  // seconds before each rocket
  int rocketCount = 1;
  int collisionCount = 1;     // contacts that a rocket takes; the last explodes it
  float rocketLifeTime = -1;  // seconds; negative for the default
  float detectionRange = 1;   // units around the player, not scaled
  LayerMask detectionLayers;

 private:
  Volley volley;
};

}  // namespace Varrow
