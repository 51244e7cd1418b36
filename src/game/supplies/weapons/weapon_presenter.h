#pragma once

#include "engine/scene/scene.h"
#include "game/supplies/targets.h"
#include "game/supplies/weapons/weapon_supply_base.h"

namespace Varrow {

// The part of a weapon that is in the arena and hurts: a shot, a blade, an area. Its hits show numbers, add to its
// supply's total and count as the player's kills. Derive from `AttackerSupplyPresenterBase`.
class WeaponPresenter : public Component, public IAttacker {
 public:
  EntityType Type() const final { return EntityType::Player; }
  EntityAttribute Attribute() const override { return supply->Attribute(); }
  Vec3 Position() const final { return Component::Position(); }
  MessageData::AttackData CalculateAttackValue(IDamageable& receiver) final;

  // `Spawn` and `Take` attach; attach by hand only a presenter that is part of another's template. `Finish` detaches
  // one that it destroys.
  virtual void OnAttach(WeaponSupplyBase& owner);
  virtual void OnDetach();
  virtual void OnDamageCallBack(MessageData::AttackData& hit);

  void Attack(IDamageable& target);
  bool TryAttack(const Shape& shape);  // false when it is no target
  // Once for each shape in the circle that is a target, nearest first. Answers how many.
  int AttackCircle(Vec2 center, float radius, const ShapeFilter& filter = {});

  // Ends this life: the object is switched off at once, so it touches nothing more, and is then destroyed or pooled.
  // Harmless twice.
  void Finish();

 protected:
  void OnDestroyed() override;  // an override calls it

  WeaponSupplyBase& Supply() const { return *supply; }
  // Moves a child, such as an impact effect, out into the arena and switches it on, so that it outlives this object.
  // It must remove itself. Not for pooled presenters, which need their children again.
  void LeaveBehind(Ref<Node> child);

 private:
  friend class WeaponSupplyBase;

  Shared<WeaponSupplyBase> supply;              // shots in flight keep a replaced level alive
  const WeaponPresenter* poolSource = nullptr;  // its template, if it came from `Take`
  bool finished = false;
};

// A presenter that knows the class of its supply.
template <class TSupply>
class AttackerSupplyPresenterBase : public WeaponPresenter {
 public:
  // The level that made it, which may have been replaced since.
  TSupply& Owner() const { return dynamic_cast<TSupply&>(Supply()); }
};

}  // namespace Varrow
