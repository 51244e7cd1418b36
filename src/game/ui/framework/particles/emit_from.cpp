#include "game/ui/framework/particles/emit_from.h"

#include "engine/core/random.h"

namespace Quorvel::Widgets {

Vec2 RandomInEllipse(EmitFrom from, Vec2 halfSize) {
  const Vec2 point = Random::Looks::InsideUnitCircle();
  return (from == EmitFrom::Volume ? point : Math::Normalized(point)) * halfSize;
}

Vec2 RandomInBox(EmitFrom from, Vec2 halfSize) {
  Vec2 point;
  point.x = Random::Looks::Range(-1.0f, 1.0f);
  point.y = Random::Looks::Range(-1.0f, 1.0f);
  if (from == EmitFrom::Eadge) {
    float& pushedOut = point[Random::Looks::Range(0, 2)];
    pushedOut = Math::Sign(pushedOut);
  }
  return point * halfSize;
}

}  // namespace Quorvel::Widgets
