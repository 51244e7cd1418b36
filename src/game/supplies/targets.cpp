/*
 * Finds what can be attacked through a shape, leaving out the player, and attacks it for the
 * shapes in a circle.
 */
#include "game/supplies/targets.h"

#include "game/battle/modes/game_logic.h"

namespace Varrow {

Ref<IDamageable> TargetOf(const Shape& shape) {
  const Ref<IDamageable> target = shape.Get<IDamageable>();
  return target && target->Type() != EntityType::Player ? target : nullptr;
}

int AttackTargetsInCircle(IAttacker& attacker, Vec2 center, float radius, const ShapeFilter& filter) {
  int attacks = 0;
  for (const Ref<Shape>& shape : Physics::OverlapCircle(center, radius, filter)) {
    // An earlier hit may have taken it out of the arena.
    if (!shape || !shape->GetNode()->ActiveInHierarchy()) continue;
    // The count is by shape, so an object with two shapes in the circle is attacked twice and adds
    // 2.
    if (const Ref<IDamageable> target = TargetOf(*shape)) {
      GameInfo::logic->Attack(attacker, *target);
      ++attacks;
    }
  }
  return attacks;
}

}  // namespace Varrow
