/*
 * Lets a boss send out its head as a separate chaser. Starting passes attack and speed to the head
 * and runs a routine that shows it at its point and then sets it off, while updates count the time
 * and turn both head and body. Ending or stopping hides the head again. The head is kept and
 * reused between runs, and it is destroyed together with the behavior.
 */
#include "game/enemies/bosses/behaviors/chaser_head.h"

#include "game/battle/arena/playground.h"
#include "game/battle/entities/enemy_visual.h"
#include "game/enemies/projectiles/chaser.h"

namespace Varrow {

namespace {

constexpr float kReleaseStep = 0.2f;  // seconds until the head shows, and again until it sets off

}  // namespace

void BossChaserHead::Describe(Fields& fields) {
  fields("chaser", chaser).Required();
  fields("bossPresenter", bossPresenter).Required();
}

void BossChaserHead::Setup(float attack, float speed) {
  atk = attack;
  chaser->SetSpeed(speed);
}

void BossChaserHead::StartChase() { chaser->StartChase(); }
void BossChaserHead::StopChase() { chaser->StopChase(); }
Ref<Node> BossChaserHead::Target() const { return chaser->Target(); }
void BossChaserHead::SetTarget(Ref<Node> target) { chaser->SetTarget(target); }
void BossChaserHead::SetFlip(bool flip) { SetMirrored(*GetNode(), flip); }

void BossChaserHead::Damage(MessageData::AttackData& data, const std::function<void()>& onDamaged) {
  bossPresenter->Damage(data, onDamaged);
}

void BossBehavior_ChaserHead::Describe(Fields& fields) {
  BossBehaviorBase::Describe(fields);
  fields("chaserHead", chaserHead).Required();
  fields("chaserHeadPoint", chaserHeadPoint).Required();
  fields("headChaseTime", headChaseTime).Positive();
  fields("speed", speed).Positive();
}

void BossBehavior_ChaserHead::Check(Problems& problems) const {
  // The timer already runs during the release, whose two waits take 0.4 seconds, so a shorter
  // chase would end before the head sets off.
  problems.Require(headChaseTime > 2 * kReleaseStep, "the chase would end before the head is released");
}

void BossBehavior_ChaserHead::OnCreate() {
  BossBehaviorBase::OnCreate();
  // Taken before any chase, so that each release can start from the same rotation.
  chaserHeadInitialRotation = chaserHead->GetNode()->Rotation();
  chaserHead->SetActive(false);
  // Away from the boss's node, the head no longer moves with the body. It also no longer goes with
  // that node, which is why `OnDestroyed` has to remove it.
  chaserHead->GetNode()->SetParent(Playground::Root(), Keep::World);
}

void BossBehavior_ChaserHead::StartBehavior() {
  BossBehaviorBase::StartBehavior();
  chaserHead->Setup(owner->MeleeAtk(), speed);
  timer = 0;
  Run(Release());
}

Routine BossBehavior_ChaserHead::Release() {
  Animate(&BossAnimation::PlayReleaseHead);
  co_await Seconds(kReleaseStep);
  chaserHead->SetPosition(chaserHeadPoint->Position());
  chaserHead->GetNode()->SetRotation(chaserHeadInitialRotation);
  chaserHead->SetActive(true);
  co_await Seconds(kReleaseStep);
  chaserHead->SetTarget(Target());
  chaserHead->StartChase();
  // The chase gets its full time from here: with `headChaseTime` 2, the run lasts about 2.4
  // seconds.
  timer = 0;
  Animate(&BossAnimation::PlayWalkNoHead);
}

void BossBehavior_ChaserHead::OnUpdate() {
  timer += Time::Delta();
  FaceTarget();
  chaserHead->UpdateFlip(ToTarget());
  if (timer > headChaseTime) EndBehavior();
}

void BossBehavior_ChaserHead::EndBehavior() {
  BossBehaviorBase::EndBehavior();
  // Comes after the base call, which asks for the idle animation.
  Animate(&BossAnimation::PlayReturnHead);
  chaserHead->StopChase();
  chaserHead->SetActive(false);
}

void BossBehavior_ChaserHead::StopBehavior() {
  // The base ends a waiting `Release`, which could otherwise show the head again after it is
  // hidden.
  BossBehaviorBase::StopBehavior();
  chaserHead->SetActive(false);
}

void BossBehavior_ChaserHead::OnDestroyed() {
  if (chaserHead) chaserHead->GetNode()->Destroy();
}

}  // namespace Varrow
