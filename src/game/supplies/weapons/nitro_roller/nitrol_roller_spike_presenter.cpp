/*
 * Flies a spike by setting its body's velocity once in Setup, so a later change of the owner's
 * spike speed does not touch it; OnUpdate only counts its life.
 */
#include "game/supplies/weapons/nitro_roller/nitrol_roller_spike_presenter.h"

#include "engine/physics/physics.h"
#include "engine/render/trail_renderer.h"
#include "game/supplies/weapons/nitro_roller/supply_nitrol_roller.h"

namespace Varrow {

void NitrolRollerSpikePresenter::Describe(Fields& fields) {
  fields("visual", visual).Required();
  fields("trail", trail).Required();
  fields("rigid", rigid).Required();
  fields("spikeThorwingSound", spikeThorwingSound);
}

void NitrolRollerSpikePresenter::Setup(Vec2 origin, Vec2 direction, float life) {
  timer = 0;
  lifeTime = life;
  SetPosition(origin);
  rigid->SetVelocity(direction * Owner().ActualSpikeSpeed());
  PlayWeaponSound(spikeThorwingSound);
  // Cleared after the move, so that a reused spike draws no streak from its old place.
  trail->Clear();
  visual->SetUp(direction);
}

void NitrolRollerSpikePresenter::OnUpdate() {
  timer += Time::Delta();
  if (timer <= lifeTime) return;
  timer = 0;
  Finish();
}

}  // namespace Varrow
