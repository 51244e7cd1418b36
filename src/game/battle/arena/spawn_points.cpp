/*
 * Draws random spawn points at the edge of an area, by the environment type of the running level.
 * The open ring and the corridor are laid around `center`, while the closed arena is fixed around
 * the origin and uses `center` as the place to keep away from.
 */
#include "game/battle/arena/spawn_points.h"

#include "game/battle/player/player_presenter.h"
#include "game/data/config/spawn_config.h"
#include "game/data/helpers/spawn_edges.h"
#include "game/data/info/game_info.h"

namespace Varrow {
namespace {

constexpr int kMostDraws = 5;  // the last is taken however near it is

Vec3 DrawOnArenaEdge(RandomGenerator& random, const Model::GeneralWaveConfig& area, Vec3 avoided) {
  const Vec2 half = Vec2(area.closeSpawnWidth, area.closeSpawnHight) * 0.5f;
  // The cap on draws ends the loop even when the forbidden radius covers the whole rectangle.
  for (int draw = 1;; ++draw) {
    const Vec3 point =
        Utils::GetRandomRectangleEdgePosition(random, -half.x, half.x, -half.y, half.y, area.closeSpawnEdgeThickness);
    if (draw == kMostDraws || glm::distance(point, avoided) >= area.closeForbiddenRadius) return point;
  }
}

}  // namespace

Vec3 PlayerPosition() { return GameInfo::Player().presenter->Position(); }

Vec3 DrawSpawnPoint(RandomGenerator& random, const Model::GeneralWaveConfig& area, Vec3 center) {
  switch (GameInfo::level.environmentType) {
    case EnvironmentType::Open:
      return center + Utils::GetRandomCircleEdgePosition(random, area.openSpawnRadius, area.openSpawnEdgeThickness);
    case EnvironmentType::Close:
      return DrawOnArenaEdge(random, area, center);
    case EnvironmentType::Vertical: {
      const Vec2 half = Vec2(area.verticalSpawnWidth, area.verticalSpawnHight) * 0.5f;
      // Only y follows the center: with a height of 20 and center.y at 50, the edges lie at 40 and
      // 60, while x stays around 0.
      return Utils::GetRandomRectangleTopDownEdgePosition(random, -half.x, half.x, center.y - half.y, center.y + half.y,
                                                          area.verticalSpawnEdgeThickness);
    }
  }
  return Vec3(0);
}

}  // namespace Varrow
