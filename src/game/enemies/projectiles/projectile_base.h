#pragma once

#include "engine/core/event.h"
#include "game/battle/arena/screen_zone_base.h"
#include "game/battle/entities/entity.h"
#include "game/enemies/bomb_listener.h"

class Body;

namespace Varrow {

// A hostile shot. One object makes many flights: each begins with Setup and ends in OnDestroy, with the object
// inactive.
class ProjectileBase : public Component, public IDamageable, public IAttacker, public IEndsOffScreen {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  // After it is placed. `direction` is a unit vector.
  virtual void Setup(Vec3 direction, float attack, float launchSpeed, float seconds);
  virtual void Destroy();  // ends the flight; harmless twice

  float Atk() const { return atk; }
  float Speed() const { return speed; }
  float LifeTime() const { return lifeTime; }

  EntityType Type() const override { return type; }
  EntityAttribute Attribute() const override { return EntityAttribute::Projectile; }
  Vec3 Position() const override { return Component::Position(); }
  MessageData::AttackData CalculateAttackValue(IDamageable& receiver) override;
  void Damage(MessageData::AttackData& data, const std::function<void()>& onDamaged) override;
  void EnableSlowDown(float /*percentage*/) override {}
  void DisableSlowdown() override {}

  Event<ProjectileBase&> OnDestroy;

  Ref<Body> rigid;
  Ref<Shape> collider2d;
  Ref<Node> visual;  // its art points up

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  virtual void OnEndLifeTime() { Destroy(); }  // every frame from then on, while it stays active
  virtual void BombExploded(Info::PlayerInfo& player);

  bool DamagedBy(EntityAttribute source) const;

  float lifeTimer = 0;

 private:
  void Aim();

  bool colliderEnable = true;
  EntityType type = EntityType::NormalEnemy;
  EntityAttribute damagedBy =
      EntityAttribute::Nothing;  // what ends it; without `Collision` it passes through the player
  bool aimToDirectionOnLaunch = true;
  bool aimToDirectionOnUpdate = false;

  bool isDestroyed = false;
  float atk = 0;
  float speed = 0;
  float lifeTime = 0;
  BombListener bombs;
};

// The plain shot, which hurts the player it touches.
class EnemyProjectile : public ProjectileBase, public IPlayerTrigger {
 public:
  void OnPlayerTriggerEnter(IDamageable& player) override;
  void OnPlayerTriggerStay(IDamageable& /*player*/) override {}
  void OnPlayerTriggerExit(IDamageable& /*player*/) override {}

 protected:
  void Strike(IDamageable& player);  // and ends the flight
};

}  // namespace Varrow
