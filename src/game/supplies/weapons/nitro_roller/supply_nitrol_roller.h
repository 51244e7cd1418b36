#pragma once

#include "game/supplies/weapons/volley.h"
#include "game/supplies/weapons/weapon_supply_base.h"

namespace Varrow {

class NitrolRollerPresenter;
class NitrolRollerSpikePresenter;

// Throws one roller that travels on its own for as long as the level lasts, bouncing about the view.
class SupplyNitrolRoller : public WeaponSupplyBase {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  std::string ToString() const override;

  EntityAttribute Attribute() const override { return EntityAttribute::NitroRoller; }
  void OnAttach() override;
  void OnDetach() override;

  float ActualSpeed() const { return ScaledSpeed(movingSpeed); }
  Vec3 ActualScale() const { return ScaledSize(Vec3(scale)); }
  LayerMask BouncerLayers() const { return bouncersLayers; }
  float RotationSpeed() const { return rotationSpeed; }
  Ref<NitrolRollerPresenter> Presenter() const { return presenter; }

  Template<NitrolRollerPresenter> presenterTemplate;
  float scale = 1;          // of the roller, and of the spikes
  float movingSpeed = 1;    // units a second
  float rotationSpeed = 0;  // of its look, degrees a second
  LayerMask bouncersLayers;
  float force = 0;

 protected:
  Vec2 Knockback(const MessageData::AttackData& attack) const override;

  Ref<NitrolRollerPresenter> presenter;
};

// The nitro roller's level 6: the roller stays, and once per cooldown it throws a ring of spikes one after another.
class SupplyNitrolRollerEvolved final : public SupplyNitrolRoller {
 public:
  static constexpr Vec3 BaseDirection{0, 1, 0};  // of the first spike

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  EntityAttribute Attribute() const override {
    return EntityAttribute::NitroRoller | EntityAttribute::NitroRollerSpike;
  }
  void OnAttach() override;
  void Tick(float deltaTime) override;

  float ActualCooldown() const { return ScaledCooldown(throwingSpikeCooldown); }
  float ActualSpikeSpeed() const { return ScaledSpeed(spikeSpeed); }

  void SpawnSpike(Vec2 position, float angle);  // degrees clockwise from up

  Template<NitrolRollerSpikePresenter> spikeTemplate;
  float spikeAttackMultiplier = 1;
  float spikeCount = 8;  // a whole number
  float throwingSpikeCooldown = 1;
  float singleSpikeInterval = 1;  // seconds between two spikes of a throw
  float spikeLifeTime = 1;        // as authored
  float spikeSpeed = 1;
  float spikeForce = 1;

 private:
  float AttackMultiplier(const MessageData::AttackData& attack) const override;
  Vec2 Knockback(const MessageData::AttackData& attack) const override;

  Volley volley;  // the first throw comes a cooldown after the attach
};

}  // namespace Varrow
