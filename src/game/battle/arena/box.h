#pragma once

#include "engine/scene/scene.h"
#include "game/battle/entities/entity.h"

namespace Varrow {

class Environment;

// Breaks at the player's touch or hit, and leaves one pickup, drawn by weight.
class Box final : public Component, public IDamageable, public IPlayerTrigger {
 public:
  void Describe(Fields& fields) override;

  EntityType Type() const override { return EntityType::Box; }
  EntityAttribute Attribute() const override { return EntityAttribute::Collision; }
  Vec3 Position() const override { return Component::Position(); }
  // It never calls back, so a hit on a box shows no number.
  void Damage(MessageData::AttackData& data, const std::function<void()>& onDamaged) override;
  void EnableSlowDown(float /*percentage*/) override {}
  void DisableSlowdown() override {}
  void OnPlayerTriggerEnter(IDamageable& /*player*/) override { Open(); }
  void OnPlayerTriggerStay(IDamageable& /*player*/) override {}
  void OnPlayerTriggerExit(IDamageable& /*player*/) override {}

  Ref<Environment> environment;  // that placed it

 private:
  void Open();

  Template<> breakEffect;  // may be none; it removes itself
  bool opened = false;
};

}  // namespace Varrow
