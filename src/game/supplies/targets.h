#pragma once

#include "engine/physics/physics.h"
#include "game/battle/entities/entity.h"

namespace Varrow {

// What the player's side may hurt on that shape's object: an enemy, a boss, a box, a fence, an enemy's shot or puddle.
// None for anything else.
Ref<IDamageable> TargetOf(const Shape& shape);

// One attack for each shape in the circle that has a target. Answers how many.
int AttackTargetsInCircle(IAttacker& attacker, Vec2 center, float radius, const ShapeFilter& filter = {});

}  // namespace Varrow
