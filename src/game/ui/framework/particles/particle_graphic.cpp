#include "game/ui/framework/particles/particle_graphic.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"

namespace Quorvel::Widgets {

void ParticleGraphic::Describe(Fields& fields) {
  QuadGraphic::Describe(fields);
  fields("sprite", sprite);
  fields("spriteSize", spriteSize);
}

QuadGraphic::Piece ParticleGraphic::MakePiece(Vec2 center, float size, float degrees, Color color) const {
  Vec2 half = GetRect().Size() / 2.0f;
  if (spriteSize.x > 0) half.x = spriteSize.x;
  if (spriteSize.y > 0) half.y = spriteSize.y;
  return {center, half * size, degrees, color * GetColor(), sprite.get()};
}

}  // namespace Quorvel::Widgets
