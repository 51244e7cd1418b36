#include "game/ui/framework/motion/auto_move_on_path.h"

#include "engine/scene/scene.h"
#include "game/framework/ext/scene_node_ex.h"
#include "game/framework/spline/spline.h"

namespace Quorvel::Widgets {

void AutoMoveOnPath::Describe(Fields& fields) {
  Broadcastable::Describe(fields);
  fields("target", target);
  fields("path", path).Required();
  fields("speed", speed);
  fields("lookAtPathDirection", lookAtPathDirection);
}

void AutoMoveOnPath::Play(bool /*reset*/) {
  if (!target) return;
  distanceInSpline = 0;
  initialPosition = target->LocalPosition();
  SetEnabled(true);
}

void AutoMoveOnPath::Stop() {
  SetEnabled(false);
  if (!target) return;
  distanceInSpline = 0;
  target->SetLocalPosition(initialPosition);
}

void AutoMoveOnPath::Action() {
  distanceInSpline += deltaTime * speed;
  SetPositionByDistance();
}

void AutoMoveOnPath::SetPositionByDistance() {
  const auto point = path->GetPoint(distanceInSpline);
  target->SetPosition(point.position);
  if (lookAtPathDirection) SceneNodeEx::LookDirection(target, point.forward, point.upward);
  if (distanceInSpline > path->Length()) distanceInSpline = 0;
}

void AutoMoveOnPath::OnAttached() {
  if (!target) target = GetNode();
}

void AutoMoveOnPath::OnStart() {
  All().Join(this);
  StartOrRest();
}

void AutoMoveOnPath::OnUpdate() {
  ReadDeltaTime();
  if (target) Action();
}

}  // namespace Quorvel::Widgets
