#pragma once

#include "game/enemies/bosses/behaviors/boss_behavior_base.h"

namespace Varrow {

class Chaser;

// A boss's loose head. It hurts by touch, and whatever hits it hits the boss.
class BossChaserHead final : public Component, public BossTouch {
 public:
  void Describe(Fields& fields) override;

  void Setup(float attack, float speed);
  void StartChase();
  void StopChase();
  Ref<Node> Target() const;
  void SetTarget(Ref<Node> target);

  bool Flip() const { return GetNode()->LocalScale().x < 0; }
  void SetFlip(bool flip);
  void UpdateFlip(Vec3 direction) { SetFlip(direction.x > 0); }

  Vec3 Position() const override { return Component::Position(); }
  void Damage(MessageData::AttackData& data, const std::function<void()>& onDamaged) override;

 private:
  float TouchAttack() const override { return atk; }

  Ref<Chaser> chaser;
  Ref<BossPresenterBase> bossPresenter;
  float atk = 1;
};

// Sends the head after the target. When its time is up the head vanishes where it is, and the boss grows it back.
class BossBehavior_ChaserHead final : public BossBehaviorBase {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  void StartBehavior() override;
  void EndBehavior() override;
  void StopBehavior() override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroyed() override;

  Routine Release();

  Ref<BossChaserHead> chaserHead;  // lives under the arena's root
  Ref<Node> chaserHeadPoint;
  float headChaseTime = 2;
  float speed = 2;

  Quat chaserHeadInitialRotation = Math::kNoRotation;
  float timer = 0;
};

}  // namespace Varrow
