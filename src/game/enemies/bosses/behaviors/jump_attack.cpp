#include "game/enemies/bosses/behaviors/jump_attack.h"

#include "engine/render/particle_effect.h"
#include "game/battle/arena/playground.h"
#include "game/battle/modes/game_logic.h"
#include "game/battle/player/player_presenter.h"

namespace Varrow {

void BossBehavior_JumpAttack::Describe(Fields& fields) {
  BossBehaviorBase::Describe(fields);
  fields("jumpCurve", jumpCurve);
  fields("mainShadow", mainShadow).Required();
  fields("fakeShadow", fakeShadow).Required();
  fields("endJumpEndParticle", endJumpEndParticle).Required();
  fields("damageRange", damageRange).AtLeast(0);
  fields("beforeJumpDuration", beforeJumpDuration).AtLeast(0);
  fields("afterJumpDuration", afterJumpDuration).AtLeast(0);
  fields("lookAtPlayer", lookAtPlayer);
}

void BossBehavior_JumpAttack::Check(Problems& problems) const {
  // The flight ends at the curve's last key, so any height left there would keep the boss above
  // the ground. The default curve, which rises from 0 to 1, does not pass.
  problems.Require(jumpCurve.Evaluate(jumpCurve.EndTime()) == 0, "the jump ends above its landing point");
}

void BossBehavior_JumpAttack::StartBehavior() {
  BossBehaviorBase::StartBehavior();
  StartJump();
}

Routine BossBehavior_JumpAttack::Jump() {
  Animate(&BossAnimation::PlayBeforeJump);
  co_await Seconds(beforeJumpDuration);

  TakeOff();
  const Vec2 start(Position());
  const Vec2 targetPosition(Target()->Position());
  const float duration = jumpCurve.EndTime();
  float time = 0;
  while (time < duration) {
    time += Time::Delta();
    const Vec2 ground = Math::Lerp(start, targetPosition, time / duration);
    fakeShadow->SetPosition(ground);
    // Height is added to y: halfway through a flight of 1 second, with a curve that reads 4 there,
    // the shadow is at the middle of the path and the boss 4 units above it.
    owner->SetPosition(ground + Vec2(0, jumpCurve.Evaluate(time)));
    co_await NextFrame();
  }

  Land();
  co_await Seconds(afterJumpDuration);
  EndBehavior();
}

void BossBehavior_JumpAttack::TakeOff() {
  mainShadow->SetActive(false);
  // Under the boss's node the shadow would rise with the jump.
  fakeShadow->SetParent(Playground::Root(), Keep::World);
  fakeShadow->SetActive(true);
  Animate(&BossAnimation::PlayJump);
  owner->DisableColliders();
}

void BossBehavior_JumpAttack::Land() {
  owner->EnableColliders();
  endJumpEndParticle->Play();
  RecallShadow();
  mainShadow->SetActive(true);
  Animate(&BossAnimation::PlayAfterJump);

  // Last, since a hit on the player can end the battle.
  const Ref<PlayerPresenter> player = Target()->Get<PlayerPresenter>();
  // Only the target drawn for this run can be hurt, and only if its node has a player. The limit
  // itself is outside: with a range of 3, a player at 2.9 is hit and one at 3 is not.
  if (player && glm::length(Vec2(player->Position() - Position())) < damageRange)
    GameInfo::logic->Attack(*this, *player);
}

void BossBehavior_JumpAttack::RecallShadow() {
  fakeShadow->SetActive(false);
  fakeShadow->SetParent(GetNode(), Keep::World);
}

void BossBehavior_JumpAttack::StopBehavior() {
  BossBehaviorBase::StopBehavior();
  // A death in flight skips `Land`, and the shadow would stay behind under the arena's root.
  // Without a flight, this just hides it and leaves it with the boss.
  RecallShadow();
}

void BossBehavior_JumpAttack::OnTickState(float /*deltaTime*/) {
  if (lookAtPlayer) Face(Target()->Position() - Position());
}

MessageData::AttackData BossBehavior_JumpAttack::CalculateAttackValue(IDamageable& receiver) {
  return MessageData::AttackData::Setup(*this, owner->SecondaryAtk(), owner->SecondaryAtk(), receiver);
}

}  // namespace Varrow
