#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/battle/entities/entity.h"
#include "game/data/balance/level_models.h"

class Body;
class Shape;

namespace Varrow {

class EnemyMovementBase;
class EnemyPresenterDestroyer;
class EnemyPresenterLifeTime;
class EnemyVisualBase;

// An ordinary enemy or a mini-boss, as the battle sees it. One object lives many lives: each begins with Setup, and
// ends in OnDie and, once the death has played, OnDestroy.
class EnemyPresenterBase : public Component, public IPlayerTrigger, public IDamageable, public IAttacker {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  // The enemy system calls these.
  virtual void Setup(const BalanceKit::EnemyBalanceModel& model, BalanceKit::EnemySpawnType spawnedAs);
  virtual void ReSetup();  // after it was brought back into view
  virtual void Tick(float deltaTime);
  virtual void FixedTick(float step);
  virtual void ResetEvents();  // drops the handlers of OnDie and OnDestroy

  // These do nothing to an enemy that is not alive.
  virtual void DieByDamage();
  virtual void DieByGame();
  virtual void DieByLifeTime();
  virtual void Destroy();  // ends the life; the object stays, inactive

  EntityAttribute Attribute() const override { return EntityAttribute::Collision; }
  Vec3 Position() const override;
  MessageData::AttackData CalculateAttackValue(IDamageable& receiver) override;
  void Damage(MessageData::AttackData& data, const std::function<void()>& onDamaged) override;
  void EnableSlowDown(float factor) override;  // the share of speed that remains
  void DisableSlowdown() override;
  void OnPlayerTriggerEnter(IDamageable& /*player*/) override {}
  void OnPlayerTriggerStay(IDamageable& player) override;
  void OnPlayerTriggerExit(IDamageable& /*player*/) override {}

  bool IsActive() const { return isActive; }  // also while it is dying
  bool IsDead() const { return isDead; }
  bool IsAlive() const { return isActive && !isDead; }
  float HpLeft() const { return hpLeft; }
  BalanceKit::EnemySpawnType SpawnType() const { return spawnType; }

  // Its balance row; they throw before the first Setup.
  int Id() const { return balanceModel.value().enemyID; }
  float MaxHp() const { return balanceModel.value().hp; }
  float MeleeAtk() const { return balanceModel.value().meleeAtk; }
  float SecondaryAtk() const { return balanceModel.value().secondaryAtk; }
  float Speed() const { return balanceModel.value().speed; }
  float LifeTime() const { return balanceModel.value().lifetime; }
  const BalanceKit::DiamondDropChanceBalanceModel& DiamondModel() const {
    return balanceModel.value().diamondDropChance;
  }

  Event<> OnSetup;
  Event<float> OnTick;
  Event<float> OnFixedTick;
  Event<int> OnReceivedDamage;
  Event<> OnDie;
  Event<EnemyPresenterBase&> OnDestroy;

  Ref<EnemyMovementBase> movement;
  Ref<EnemyVisualBase> visual;
  Ref<EnemyPresenterDestroyer> destroyer;
  Ref<Body> rigid;
  Ref<Shape> collider2d;

 protected:
  void OnCreate() override;
  virtual void SetupTimers();
  virtual void SetupEvents();
  virtual void Die();
  virtual void StartDestroying();

 private:
  void KnockBack(Vec2 force);

  // Seconds. In between, the body keeps the velocity it was given.
  float fixedUpdateDelay = 1;
  float updateDelay = 0.01f;
  // A knockback is one step of the hit's force, then a brake of that force times both factors for `forceDuration`.
  float forceDuration = 0.6f;
  float frictionFactor = 1;
  float forceFactor = 1;

  Ref<EnemyPresenterLifeTime> countdown;
  BalanceKit::EnemySpawnType spawnType = BalanceKit::EnemySpawnType::Solo;
  std::optional<BalanceKit::EnemyBalanceModel> balanceModel;
  float fixedUpdateTimer = 0;
  float updateTimer = 0;
  bool forcing = false;
  Vec2 frictionValue{0};
  float forceTimer = 0;
  float hpLeft = 0;
  bool isActive = false;
  bool isDead = false;
};

class EnemyPresenter_Normal final : public EnemyPresenterBase {
 public:
  EntityType Type() const override { return EntityType::NormalEnemy; }
};

// Never knocked back, and never brought back into view.
class EnemyPresenter_MiniBoss final : public EnemyPresenterBase {
 public:
  EntityType Type() const override { return EntityType::MiniBossEnemy; }
};

}  // namespace Varrow
