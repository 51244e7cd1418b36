#pragma once

#include <vector>

#include "game/battle/entities/object_pool.h"
#include "game/supplies/weapons/weapon_supply_base.h"

namespace Varrow {

class ChopperPresenter;
class ChopperPresenterPart;

// Keeps a rotor turning on the player, and shows a ring of blades on it for a while, then hides them for a cooldown.
class SupplyChopper : public WeaponSupplyBase {
 public:
  void Describe(Fields& fields) override;
  std::string ToString() const override;

  EntityAttribute Attribute() const override { return EntityAttribute::Chopper; }
  void OnAttach() override;
  void OnDetach() override;
  void Tick(float deltaTime) override;

  float ActualSpeed() const { return ScaledSpeed(speed); }
  float ActualCooldown() const { return ScaledCooldown(cooldown); }
  float ActualDuration() const { return ScaledDuration(duration); }
  float ActualDistance() const { return ScaledRange(distance); }
  Vec3 ActualChopperPartScale() const { return ScaledSize(chopperPartScale); }

  bool IsShowing() const { return isShowing; }
  const std::vector<Ref<ChopperPresenterPart>>& CurrentParts() const { return currentChopperParts; }
  Ref<ChopperPresenter> Presenter() const { return presenter; }

  Template<ChopperPresenter> chopperTemplate;
  Template<ChopperPresenterPart> chopperPartTemplate;
  int chopperCount = 1;
  float cooldown = 2;  // seconds hidden between phases
  float duration = 3;  // seconds a phase shows the blades
  float speed = 1;     // of the rotor, degrees a second
  float distance = 5;  // of the blades from the rotor's centre
  float forceToEnemy = 500;

 private:
  Vec2 Knockback(const MessageData::AttackData& attack) const override {
    return AwayFromPlayer(*attack.attacker, forceToEnemy);
  }

  void ShowPresenter();
  void HidePresenter();

  Ref<ChopperPresenter> presenter;
  std::vector<Ref<ChopperPresenterPart>> currentChopperParts;
  ObjectPool<ChopperPresenterPart> chopperPartPool{8};  // hidden blades, still on the rotor
  Vec3 chopperPartScale{1};
  float timer = 0;  // seconds in this phase
  bool isShowing = false;
};

// The chopper's level 6: its values and art are grander, and it takes the plain chopper's place.
class SupplyChopperEvolved final : public SupplyChopper {
 public:
  void OnAttach() override;
};

}  // namespace Varrow
