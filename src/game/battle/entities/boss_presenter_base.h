#pragma once

#include <vector>

#include "game/battle/entities/boss_touch.h"
#include "game/data/balance/level_models.h"
#include "game/framework/states/base.h"

class Body;
class Shape;

namespace Varrow {

class BossVisualBase;

// A boss's life: a mark on the ground, the fight, its death and, a while later, OnDestroy. What it does in the fight is
// up to the subclass.
class BossPresenterBase : public Quorvel::Base, public BossTouch {
 public:
  void Describe(Fields& fields) override;

  virtual void Setup(const BalanceKit::BossBalanceModel& model);  // once, after it is placed
  virtual void Die();
  void EnableColliders();
  void DisableColliders();

  Vec3 Position() const override { return Component::Position(); }
  void Damage(MessageData::AttackData& data, const std::function<void()>& onDamaged) override;

  bool IsDead() const { return isDead; }
  float HpLeft() const { return hpLeft; }  // below 0 after a hit that more than kills
  int Id() const { return balanceModel.bossID; }
  float MaxHp() const { return balanceModel.hp; }
  float MeleeAtk() const { return balanceModel.meleeAtk; }
  float SecondaryAtk() const { return balanceModel.secondaryAtk; }

  Event<> OnSetup;  // the fight begins
  Event<BossPresenterBase&, int> OnReceivedDamage;
  Event<BossPresenterBase&> OnDie;
  Event<BossPresenterBase&> OnDestroy;

  Ref<BossVisualBase> visual;
  Ref<Body> rigid;
  std::vector<Ref<Shape>> collider2ds;
  Ref<Node> alert;  // the mark on the ground

 protected:
  float TouchAttack() const override { return MeleeAtk(); }
  virtual void StartAlarm();
  virtual void SetupBehaviour() = 0;
  virtual Routine Destroy();

 private:
  void Activate();

  BalanceKit::BossBalanceModel balanceModel;
  float hpLeft = 0;
  bool isDead = false;
};

}  // namespace Varrow
