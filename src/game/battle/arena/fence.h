#pragma once

#include "engine/scene/scene.h"
#include "game/battle/entities/entity.h"

namespace Varrow {

// Encloses a boss fight, and hurts the player who leans on it.
class Fence final : public Component, public IPlayerTrigger, public IDamageable, public IAttacker {
 public:
  enum class GeometryType { Circular = 0, Box = 1 };

  static Vec2 GetRandomPositionInside(const Fence& fence);  // from the shared source

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  void Setup(int attack) { atk = attack; }
  int Atk() const { return atk; }

  EntityType Type() const override { return EntityType::Fence; }
  EntityAttribute Attribute() const override { return EntityAttribute::Collision; }
  Vec3 Position() const override { return Component::Position(); }
  MessageData::AttackData CalculateAttackValue(IDamageable& receiver) override;
  void Damage(MessageData::AttackData& /*data*/, const std::function<void()>& /*onDamaged*/) override {}
  void EnableSlowDown(float /*percentage*/) override {}
  void DisableSlowdown() override {}
  void OnPlayerTriggerEnter(IDamageable& player) override;
  void OnPlayerTriggerStay(IDamageable& player) override;
  void OnPlayerTriggerExit(IDamageable& /*player*/) override {}

  GeometryType type = GeometryType::Circular;
  Vec2 borderSize{0};  // the radius as x, or the half sizes

 private:
  int atk = 1;
};

}  // namespace Varrow
