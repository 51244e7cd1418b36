#include "game/supplies/weapons/pickaxe/pickaxe_presenter.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/render/particle_effect.h"
#include "game/battle/player/player_presenter.h"
#include "game/supplies/weapons/pickaxe/supply_pickaxe.h"

namespace Varrow {
namespace {

// Unsigned, in degrees; 0 when either has no length.
float AngleBetween(Vec2 from, Vec2 to) {
  if (glm::length(from) * glm::length(to) < 1e-15f) return 0;
  return std::abs(Math::SignedAngle(from, to));
}

}  // namespace

void PickaxePresenter::Describe(Fields& fields) {
  fields("visual", visual).Required();
  fields("animator", animator).Required();
}

void PickaxePresenter::Hit() { animator->SetTrigger("Hit"); }

void AxeHitPresenter::Describe(Fields& fields) {
  fields("hitParticle", hitParticle).Required();
  fields("hitEnemySound", hitEnemySound).Required();
}

void AxeHitPresenter::Hit(float damageRange, float damageAngle, float circleDamageRange) {
  hitParticle->Play();
  const Vec2 center = Position();
  const ShapeList found = Physics::OverlapCircle(center, damageRange, {.limit = SupplyPickaxe::kHitLimit});
  if (!found.Empty()) PlayWeaponSound(hitEnemySound);
  // The cone opens from the player, along its facing.
  const Vec2 player = Owner().PlayerPosition();
  const Vec2 facing = Owner().Player().ForwardDirection();
  for (const Ref<Shape>& shape : found) {
    if (!shape || !shape->GetNode()->ActiveInHierarchy()) continue;  // an earlier hit took it out
    const Ref<IDamageable> target = TargetOf(*shape);
    if (!target) continue;
    const float angle = AngleBetween(facing, Vec2(shape->GetNode()->Position()) - player);
    Log::Info("Angle: {}", angle);  // one short line a shape: a swing finds a few dozen at most
    if (angle <= damageAngle / 2) Attack(*target);
  }
  AttackCircle(center, circleDamageRange, {.limit = SupplyPickaxe::kHitLimit});
}

}  // namespace Varrow
