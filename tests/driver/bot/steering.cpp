/*
 * Steers by comparing sixteen directions with standing still and taking the cheapest. Each call
 * looks around afresh, sorting nearby shapes into threats and walls and settling on at most one
 * goal. The cost is the danger foreseen at a few moments along a straight path, less the pull
 * towards the goal and a small bonus for keeping the last direction. Nothing is remembered between
 * calls, so the caller hands its last answer back in.
 */
#include "driver/bot/steering.h"

#include <optional>

#include "engine/physics/physics.h"
#include "game/battle/arena/box.h"
#include "game/battle/camera/game_camera.h"
#include "game/battle/entities/boss_presenter_base.h"
#include "game/battle/pickups/diamond.h"
#include "game/battle/pickups/pickups.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/screen/ui_chest_indicator.h"
#include "game/data/info/game_info.h"

using namespace Varrow;

namespace Bot {
namespace {

constexpr int kDirections = 16;
constexpr float kLookAhead[] = {0.15f, 0.4f, 0.8f};  // seconds
constexpr float kWatchRadius = 8;
constexpr float kSightRadius = 16;
constexpr float kBodyRadius = 0.6f;
constexpr float kComfort = 2.2f;        // the gap beyond which a threat is none
constexpr float kWallComfort = 2;       // room to keep for dodging
constexpr float kFightingRange = 5.5f;  // from a boss, so that the weapons reach it

struct Threat {
  Ref<Shape> shape;
  Vec2 velocity;
  float weight;
};

struct Surroundings {
  std::vector<Threat> threats;
  std::vector<Ref<Shape>> walls;
  std::optional<Vec2> goal;
};

float Worth(const Shape& shape, const Info::PlayerStats& stats) {
  if (shape.Get<Box>()) return 2;
  const Ref<CollectableBase> pickup = shape.Get<CollectableBase>();
  if (!pickup || pickup->state == CollectableBase::State::Collecting) return 0;
  // The root damps big gems: a value of 9 counts as 3.
  if (const Ref<Diamond> gem = shape.Get<Diamond>()) return std::sqrt(gem->Value());
  if (shape.Get<Heal>()) return stats.currentHealth < 0.7f * stats.maxHealth ? 20 : 0;
  return 6;
}

std::optional<Vec2> ChooseGoal(Vec2 here) {
  if (const Ref<Node> chest = UiChestIndicator::CurrentTarget(); chest && !GameInfo::boss.active)
    return chest->Position();

  const Rect view = GameCamera::Camera()->WorldBounds();
  const LayerMask layers = Layers::Mask({"CollectableItem", "Box"});
  std::optional<Vec2> goal;
  float best = 0;
  for (const Ref<Shape>& shape : Physics::OverlapCircle(here, kSightRadius, {.layers = layers})) {
    const Vec2 place = shape->Position();
    if (!view.Contains(place)) continue;
    // Worth fades with distance: a box 3 units away scores 2 / 4 = 0.5, a wanted heal 9 units away
    // 20 / 10 = 2. As `best` starts at 0, a shape worth 0 is never chosen.
    const float score = Worth(*shape, GameInfo::Player().stats) / (1 + glm::distance(here, place));
    if (score > best) {
      best = score;
      goal = place;
    }
  }
  return goal;
}

bool IsBehindWall(Vec2 here, Vec2 goal) {
  const LayerMask layers = Layers::Mask({"Wall", "Fence"});
  // A distance of 3.2 gives 4 steps of 0.8, so the probing circles of radius 0.5 overlap and leave
  // no gap. At distance 0 the loop does not run, and nothing is divided by zero.
  const int steps = Math::CeilToInt(glm::distance(here, goal));
  for (int step = 1; step <= steps; ++step) {
    const Vec2 point = Math::Lerp(here, goal, static_cast<float>(step) / static_cast<float>(steps));
    if (!Physics::OverlapCircle(point, 0.5f, {.layers = layers, .limit = 1}).Empty()) return true;
  }
  return false;
}

Surroundings Look(Vec2 here) {
  Surroundings seen;
  const LayerMask wallLayers = Layers::Mask({"Wall", "Fence"});
  for (const Ref<Shape>& shape : Physics::OverlapCircle(here, kWatchRadius)) {
    if (wallLayers.Has(shape->GetNode()->Layer())) {
      seen.walls.push_back(shape);
    } else if (const Ref<IAttacker> attacker = shape->Get<IAttacker>();
               attacker && attacker->Type() != EntityType::Player) {
      const Ref<Body> body = shape->Get<Body>();
      const float weight = attacker->Type() == EntityType::NormalEnemy ? 1 : 3;
      seen.threats.push_back({shape, body ? body->Velocity() : Vec2(0), weight});
    }
  }

  seen.goal = ChooseGoal(here);
  // The pull is a straight line and cannot lead around a wall, so a goal behind one is dropped.
  if (seen.goal && IsBehindWall(here, *seen.goal)) seen.goal.reset();
  if (!seen.goal && !GameInfo::boss.currentBosses.empty()) {
    if (const Ref<BossPresenterBase> boss = GameInfo::boss.currentBosses.front()) {
      const Vec2 place = boss->Position();
      // A point on the line from the boss to the player: from 10 units away it draws the player
      // 4.5 closer, from 3 units away it pushes 2.5 back.
      seen.goal = place + Math::Normalized(here - place) * kFightingRange;
    }
  }
  return seen;
}

// From 0 at `comfort` or more to 1 at a touch.
float Closeness(const Shape& shape, Vec2 point, float comfort) {
  // With a comfort of 2.2, a gap of 0.6 or less gives 1, a gap of 1.7 gives 0.5 and one of 2.8
  // gives 0.
  return Math::Clamp01(1 - (glm::distance(shape.ClosestPoint(point), point) - kBodyRadius) / comfort);
}

float Danger(const Surroundings& seen, Vec2 here, Vec2 velocity) {
  float danger = 0;
  for (const float time : kLookAhead) {
    const Vec2 place = here + velocity * time;
    for (const Threat& threat : seen.threats) {
      // Moving the place back by the threat's travel has the same effect as moving the threat
      // forward. The fourth power keeps the middle range cheap: at weight 1 a touch costs 3, half
      // closeness only 0.19.
      danger += threat.weight * std::pow(Closeness(*threat.shape, place - threat.velocity * time, kComfort), 4.0f) * 3;
    }
    for (const Ref<Shape>& wall : seen.walls) danger += std::pow(Closeness(*wall, place, kWallComfort), 2.0f) * 2;
  }
  return danger;
}

}  // namespace

Vec2 ChooseDirection(Vec2 last) {
  const Info::PlayerInfo& player = GameInfo::Player();
  const Vec2 here = player.presenter->Position();
  const Surroundings seen = Look(here);
  // Clamped and not normalized, so the pull is full from one unit away and fades on arrival.
  const Vec2 wish = seen.goal ? Math::ClampLength(*seen.goal - here, 1) : Vec2(0);

  Vec2 best{0};
  // Standing still is the answer to beat, with 0.15 in its favour, so a tiny gain does not set the
  // player moving.
  float lowest = Danger(seen, here, best) - 0.15f;
  for (int i = 0; i < kDirections; ++i) {
    const Vec2 direction = Math::Direction(360.0f * static_cast<float>(i) / kDirections);
    const float cost = Danger(seen, here, direction * player.stats.currentSpeed) - glm::dot(direction, wish) -
                       0.1f * glm::dot(direction, last);
    if (cost < lowest) {
      lowest = cost;
      best = direction;
    }
  }
  return best;
}

}  // namespace Bot
