/*
 * Two timers that end an enemy's life in stages: one makes a living enemy die when its time is up,
 * the other removes a dead one after a delay. Each sums frame time and switches itself off when
 * done.
 */
#include "game/battle/entities/enemy_countdowns.h"

#include "engine/scene/scene.h"
#include "game/battle/entities/enemy_presenter_base.h"

namespace Varrow {

void EnemyPresenterDestroyer::Describe(Fields& fields) { fields("destroyDelay", destroyDelay).AtLeast(0); }

void EnemyPresenterDestroyer::OnCreate() {
  enemy = Get<EnemyPresenterBase>();
  SetEnabled(false);
}

void EnemyPresenterDestroyer::Start() {
  timer = 0;
  SetEnabled(true);
}

void EnemyPresenterDestroyer::OnUpdate() {
  timer += Time::Delta();
  if (timer <= destroyDelay) return;
  // Off before the calls below, so that a Start made by one of their handlers is not undone.
  SetEnabled(false);
  enemy->Destroy();
  OnDestroy.Raise();
}

void EnemyPresenterLifeTime::OnCreate() {
  owner = Get<EnemyPresenterBase>();
  SetEnabled(false);
}

void EnemyPresenterLifeTime::Start(float seconds) {
  lifeTime = seconds;
  timer = 0;
  SetEnabled(seconds > 0);
}

void EnemyPresenterLifeTime::OnUpdate() {
  timer += Time::Delta();
  if (timer <= lifeTime) return;
  SetEnabled(false);
  owner->DieByLifeTime();
}

}  // namespace Varrow
