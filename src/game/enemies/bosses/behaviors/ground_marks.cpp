/*
 * Picks random spots on the ground for boss attacks and shows warning marks that remove
 * themselves.
 */
#include "game/enemies/bosses/behaviors/ground_marks.h"

#include "game/battle/arena/environment.h"
#include "game/battle/arena/fence.h"
#include "game/battle/arena/playground.h"
#include "game/data/info/game_info.h"

namespace Varrow {

Vec3 RandomFightSpot() {
  // The fence of a boss fight takes precedence over the arena's own area.
  if (const Ref<Fence> fence = GameInfo::boss.fence) return {Fence::GetRandomPositionInside(*fence), 0};
  return {Playground::Instance()->CurrentEnvironment()->GetRandomPositionInside(), 0};
}

void MarkGround(const Template<Node>& marker, Vec3 position, float seconds) {
  const Ref<Node> mark = Clone(marker, position, Math::kNoRotation, Playground::Root());
  // Shows the mark even if its template is inactive.
  mark->SetActive(true);
  mark->Destroy(seconds);
}

}  // namespace Varrow
