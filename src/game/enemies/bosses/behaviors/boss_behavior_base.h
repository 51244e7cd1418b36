#pragma once

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/battle/entities/boss_animation.h"
#include "game/battle/entities/boss_presenter_base.h"

namespace Varrow {

class BossState;

// One thing that a boss does. It runs while it is enabled, and ends itself.
class BossBehaviorBase : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void Setup(BossState& state, BossPresenterBase& boss);
  virtual void StartBehavior();
  virtual void EndBehavior();   // its state calls this once more, when the run is over
  virtual void StopBehavior();  // the boss has died, perhaps before Setup
  virtual bool MovesBoss() const { return false; }

  Ref<Node> Target() const { return target; }

  Event<BossBehaviorBase&> OnStartBehavior;
  Event<BossBehaviorBase&> OnEndBehavior;

 protected:
  void OnCreate() override;
  virtual void OnTickState(float /*deltaTime*/) {}  // while its state is the current one, running or not
  virtual Ref<Node> GetTarget();

  void Animate(void (BossAnimation::*play)()) const;  // if it applies animation
  Vec3 ToTarget() const { return target->Position() - Position(); }
  void Face(Vec3 direction) const;
  void FaceTarget() const;

  RandomGenerator random{0};
  Ref<BossPresenterBase> owner;
  BossState* ownerState = nullptr;

 private:
  bool applyAnimation = true;
  Ref<BossVisualBase> bossVisual;
  Ref<Node> target;
};

}  // namespace Varrow
