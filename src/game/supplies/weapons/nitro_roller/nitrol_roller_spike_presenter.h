#pragma once

#include "game/supplies/weapons/weapon_presenter.h"
#include "game/supplies/weapons/weapon_sound.h"

class Body;
class TrailRenderer;

namespace Varrow {

class SupplyNitrolRollerEvolved;

// A spike thrown by the evolved roller. It flies straight for its life, hurting everything it passes through.
class NitrolRollerSpikePresenter final : public AttackerSupplyPresenterBase<SupplyNitrolRollerEvolved>,
                                         public ITriggerListener {
 public:
  void Describe(Fields& fields) override;

  EntityAttribute Attribute() const override { return EntityAttribute::NitroRollerSpike; }
  void Setup(Vec2 origin, Vec2 direction, float lifeTime);

 private:
  void OnUpdate() override;
  void OnTriggerEnter(Shape& other) override { TryAttack(other); }

  Ref<Node> visual;
  Ref<TrailRenderer> trail;
  Ref<Body> rigid;
  WeaponSound spikeThorwingSound;
  float lifeTime = 1;
  float timer = 0;
};

}  // namespace Varrow
