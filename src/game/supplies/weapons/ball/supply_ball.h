#pragma once

#include <vector>

#include "game/supplies/weapons/volley.h"
#include "game/supplies/weapons/weapon_supply_base.h"

namespace Varrow {

class BallPresenter;

// Shoots volleys of bouncing balls in random directions. A ball that hits splits into a ring of the next generation.
class SupplyBall final : public WeaponSupplyBase {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  std::string ToString() const override;

  EntityAttribute Attribute() const override { return EntityAttribute::Ball; }
  void OnAttach() override;
  void Tick(float deltaTime) override;
  void ShootOneBall();

  float ActualSpeed() const { return ScaledSpeed(movingSpeed); }
  float ActualCooldown() const { return ScaledCooldown(throwingCooldown); }
  Vec3 ActualBallScale() const;
  const std::vector<float>& Durations() const { return durations; }
  const std::vector<int>& Counts() const { return counts; }
  float BallRotationSpeed() const { return ballRotationSpeed; }
  const LayerMask& BouncersLayers() const { return bouncersLayers; }

  Template<BallPresenter> presenterTemplate;
  float movingSpeed = 1;            // units a second
  float throwingCooldown = 1;       // seconds between volleys
  float shootingInterval = 1;       // seconds before each ball of a volley
  std::vector<float> durations{5};  // seconds a ball of each generation lives
  // How many balls a volley has, then how many a ball of each generation splits into. Its length is the number of
  // generations.
  std::vector<int> counts{1};
  float ballRotationSpeed = 0;  // degrees a second
  LayerMask bouncersLayers;

 private:
  Volley volley;
};

}  // namespace Varrow
