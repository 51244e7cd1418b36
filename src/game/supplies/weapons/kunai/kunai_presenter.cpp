/*
 * Moves a kunai in a straight line frame by frame and ends it at its first successful attack or
 * when its lifetime runs out.
 */
#include "game/supplies/weapons/kunai/kunai_presenter.h"

#include "engine/render/particle_effect.h"

namespace Varrow {

void KunaiPresenter::Describe(Fields& fields) {
  fields("explodeParticle", explodeParticle).Required();
  fields("visual", visual).Required();
  fields("shootingSound", shootingSound).Required();
}

void KunaiPresenter::Setup(Vec2 originPosition, Vec2 velocity) {
  SetEnabled(true);
  SetPosition(originPosition);
  direction = velocity;
  GetNode()->SetUp(velocity);
  PlayWeaponSound(shootingSound);
}

void KunaiPresenter::OnUpdate() {
  SetPosition(Vec2(Position()) + direction * Time::Delta());
  if (life.TickPast(Time::Delta(), kLifeTime)) EndLifeTime();
}

void KunaiPresenter::OnTriggerEnter(Shape& other) {
  if (!TryAttack(other)) return;
  visual->SetActive(false);
  // Must come before EndLifeTime, so that the explosion can play on after the kunai itself has
  // finished.
  LeaveBehind(explodeParticle->GetNode());
  explodeParticle->Play();
  EndLifeTime();
}

}  // namespace Varrow
