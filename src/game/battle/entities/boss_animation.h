#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Animator;

namespace Varrow {

// Sets the triggers of a boss's animation machine, and its flag "IsDead".
class BossAnimation : public Component {
 public:
  void Describe(Fields& fields) override;

  virtual void PlayIdle() { Play("Idle"); }
  virtual void PlayDie();
  virtual void PlayProjectile() { Play("Projectile"); }
  virtual void PlaySprintAim() { Play("SprintStart"); }
  virtual void PlaySprint() { Play("Sprint"); }
  virtual void PlaySprintEnd() { Play("SprintEnd"); }
  void PlayWalk() { Play("Walk"); }
  void PlayWalkNoHead() { Play("WalkNoHead"); }
  void PlayReleaseHead() { Play("ReleaseHead"); }
  void PlayReturnHead() { Play("ReturnHead"); }
  void PlayBeforeJump() { Play("BeforeJump"); }
  void PlayJump() { Play("Jump"); }
  void PlayAfterJump() { Play("AfterJump"); }
  void PlayThorw() { Play("Throw"); }

  void ResetAllTriggers();  // those of shooting and sprinting; the others stay set

 private:
  void Play(std::string_view trigger);

  Ref<Animator> animator;
};

}  // namespace Varrow
