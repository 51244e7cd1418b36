#pragma once

#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "game/supplies/weapons/weapon_sound.h"

namespace Varrow {

class OilArea;
class SupplyOilGallon;

// A gallon in flight. It reaches its point in 1 / speed seconds, whatever the distance, and breaks into an oil area.
class OilGallonPresenter final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(Shared<SupplyOilGallon> owner, Vec3 initialPosition, Vec3 targetPosition, float areaLifeTime,
             float damageRange, float damageCooldown, float speed, int supplyLevel);
  // The area that it leaves drifts back the way the gallon came, at that many units a second. The point is unused.
  void SetMoving(Vec2 point, float speed);

  Template<OilArea> oilArea;

 private:
  void OnUpdate() override;
  void Land();

  WeaponSound throwingSound;
  WeaponSound explodingSound;

  Shared<SupplyOilGallon> owner;  // keeps a replaced level alive for the area that it leaves
  Vec3 initialPosition{0};
  Vec3 targetPosition{0};
  float damageRange = 1;
  float damageCooldown = 1;
  float areaLifeTime = 1;
  float speed = 1;
  Vec2 movingDirection{0};  // units a second
  int supplyLevel = 1;
  float timer = 0;  // share of the flight done
};

}  // namespace Varrow
