/*
 * Moves and turns an arrow towards the first listed target while that is out of view, and hides it
 * otherwise. The target list is shared by the whole program, so targets can be added before an
 * indicator exists; Tick takes the current one from it each time.
 */
#include "game/battle/screen/ui_chest_indicator.h"

#include <algorithm>

#include "engine/canvas/layout_rect.h"
#include "game/battle/camera/game_camera.h"

namespace Varrow {
namespace {

constexpr float kFollowRate = 5;  // share of the way per second

Ref<UiChestIndicator> instance;
constinit std::vector<Ref<Node>> targets;

}  // namespace

Ref<UiChestIndicator> UiChestIndicator::Instance() { return instance; }

void UiChestIndicator::Add(Ref<Node> target) {
  // A target added twice keeps its first place, so the order stays oldest first.
  if (std::ranges::find(targets, target) == targets.end()) targets.push_back(target);
}

void UiChestIndicator::Remove(Ref<Node> target) { std::erase(targets, target); }

void UiChestIndicator::Clear() { targets.clear(); }

Ref<Node> UiChestIndicator::CurrentTarget() {
  // Targets destroyed without a Remove are dropped here, before the front is read.
  std::erase(targets, nullptr);
  return targets.empty() ? nullptr : targets.front();
}

void UiChestIndicator::Describe(Fields& fields) {
  fields("indicator", indicator).Required();
  fields("widthRange", widthRange);
  fields("heightRange", heightRange);
}

void UiChestIndicator::OnCreate() { instance = this; }

void UiChestIndicator::Tick(float deltaTime) {
  const Ref<Node> target = CurrentTarget();
  if (!target) return SetActive(false);

  const Camera& camera = *GameCamera::Camera();
  const Vec2 chest = camera.WorldToViewport(target->Position());
  if (chest.x > 0 && chest.x < 1 && chest.y > 0 && chest.y < 1) return SetActive(false);

  // Read before SetActive(true): an arrow that was hidden goes straight to its place, while a
  // visible one glides, covering about a twelfth of the way in a frame at 60 per second.
  const float factor = GetNode()->ActiveSelf() ? deltaTime * kFollowRate : 1;
  SetActive(true);

  // The arrow is on an overlay canvas, whose world space is the screen.
  const Vec3 edge{Math::Clamp(chest.x, widthRange.x, widthRange.y), Math::Clamp(chest.y, heightRange.x, heightRange.y),
                  0};
  const Vec2 place = camera.WorldToScreen(camera.ViewportToWorld(edge));
  SetPosition(Math::Lerp(Vec2(Position()), place, factor));

  const Vec2 own = camera.WorldToViewport(camera.ScreenToWorld(Position()));
  // Aims at the chest's real position, not the clamped one.
  indicator->SetAngle(Math::AngleOf(chest - own));
}

}  // namespace Varrow
