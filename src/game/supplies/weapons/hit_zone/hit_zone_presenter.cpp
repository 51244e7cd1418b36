/*
 * Keeps an aura on the player that does damage in two ways: a timed strike on the whole circle,
 * counted in physics steps, and one attack on a target that enters the trigger. Frame updates move
 * the zone and repeat its sound. The radius and the strike period come from the owning supply.
 */
#include "game/supplies/weapons/hit_zone/hit_zone_presenter.h"

#include "engine/physics/shape.h"
#include "game/data/info/player_stats.h"
#include "game/framework/ext/scene_node_ex.h"
#include "game/supplies/weapons/hit_zone/supply_hit_zone.h"

namespace Varrow {

void HitZonePresenter::Describe(Fields& fields) {
  fields("circleCollider", circleCollider).Required();
  fields("startSound", startSound).Required();
  fields("soundInterval", soundInterval).Positive();
  fields("intervalSound", intervalSound).Required();
}

Ref<HitZonePresenter> HitZonePresenter::Setup() {
  circleCollider->SetRadius(Owner().AreaRange());  // in the zone's own scale
  timer = {};
  soundTimer = {};
  PlayWeaponSound(startSound);
  SetPosition(Owner().PlayerPosition());
  return this;
}

// The node's scale does not widen this radius: at range 1 and scale 2 the strike reaches 1 unit,
// the contact circle 2.
void HitZonePresenter::Attack() { AttackCircle(Position(), Owner().AreaRange(), {.limit = kHitLimit}); }

Ref<HitZonePresenter> HitZonePresenter::SetDecorate(int index) {
  Quorvel::SceneNodeEx::SetActiveChild(GetNode(), index);
  return this;
}

void HitZonePresenter::OnUpdate() {
  SetPosition(Owner().PlayerPosition());
  if (soundTimer.Tick(Time::Delta(), soundInterval)) PlayWeaponSound(intervalSound);
}

void HitZonePresenter::OnPhysicsStep() {
  if (timer.Tick(Time::Delta(), Owner().DamageCooldown())) Attack();
}

void HitZonePresenter::OnTriggerEnter(Shape& other) { TryAttack(other); }

void HitZonePresenterEvolved::OnTriggerEnter(Shape& other) {
  const Ref<IDamageable> target = TargetOf(other);
  if (!target) return;
  // The class name is needed, because the Attack without parameters in HitZonePresenter hides the
  // one that takes a target.
  WeaponPresenter::Attack(*target);
  // An enemy is told the share of its speed that remains.
  target->EnableSlowDown(1 - Owner().Stats().enemySlowdownFactor);
}

void HitZonePresenterEvolved::OnTriggerExit(Shape& other) {
  if (const Ref<IDamageable> target = TargetOf(other)) target->DisableSlowdown();
}

}  // namespace Varrow
