#include "game/ui/framework/motion/auto_motion.h"

#include "engine/canvas/layout_rect.h"
#include "engine/scene/scene.h"

namespace Quorvel::Widgets {

void AutoMotion::Describe(Fields& fields) {
  Broadcastable::Describe(fields);
  fields("target", target);
  fields("rangeX", rangeX);
  fields("rangeY", rangeY);
  fields("rangeZ", rangeZ);
}

void AutoMotion::OnAttached() {
  if (!target) target = GetNode();
}

void AutoMotion::OnStart() {
  curvesMaxTimeLenght = std::max({GetTimeLenght(rangeX), GetTimeLenght(rangeY), GetTimeLenght(rangeZ)});
  curvesAreClamped =
      CurveIsClamped(rangeX.postWrap) && CurveIsClamped(rangeY.postWrap) && CurveIsClamped(rangeZ.postWrap);
  StartOrRest();
}

void AutoMotion::Play(bool reset) {
  if (!target) return;
  SetIsPlaying(true);
  BeforAction();
  SetEnabled(true);
  if (reset) timer = 0;
}

void AutoMotion::Stop() {
  if (!IsPlaying()) return;
  SetIsPlaying(false);
  SetEnabled(false);
  if (!target) return;
  timer = 0;
  AfterAction();
}

void AutoMotion::Step() {
  ReadDeltaTime();
  if (!target) return;
  timer += deltaTime;
  Action({rangeX.Evaluate(timer), rangeY.Evaluate(timer), rangeZ.Evaluate(timer)});
  if (EndsWithCurves() && curvesAreClamped && timer > curvesMaxTimeLenght) Stop();
}

void AutoMoveBase::Describe(Fields& fields) {
  AutoMotion::Describe(fields);
  fields("space", space);
}

void AutoMoveBase::BeforAction() {
  initialPosition = space == Space::Local ? target->LocalPosition() : target->Position();
}

void AutoMoveBase::Action(Vec3 values) {
  if (space == Space::Local) {
    target->SetLocalPosition(initialPosition + values);
  } else {
    target->SetPosition(initialPosition + values);
  }
}

void AutoRotateBase::Describe(Fields& fields) {
  AutoMotion::Describe(fields);
  fields("space", space);
  fields("additive", additive);
}

void AutoRotateBase::BeforAction() {
  initialRotation = space == Space::Local ? target->LocalRotation() : target->Rotation();
}

void AutoRotateBase::Action(Vec3 values) {
  if (!additive) return SetRotation(Math::FromEuler(values));
  const Quat turn = Math::FromEuler(values * deltaTime);
  SetRotation(glm::normalize(space == Space::Local ? target->LocalRotation() * turn : turn * target->Rotation()));
}

void AutoRotateBase::AfterAction() {
  if (!additive) SetRotation(initialRotation);
}

void AutoRotateBase::SetRotation(Quat rotation) {
  if (space == Space::Local) {
    target->SetLocalRotation(rotation);
  } else {
    target->SetRotation(rotation);
  }
}

void AutoScaleBase::BeforAction() { initialScale = target->LocalScale(); }

void AutoScaleBase::Action(Vec3 values) { target->SetLocalScale(initialScale + values); }

void UiAutoMove::Check(Problems& problems) const {
  problems.At("target").Require(!target || target->Get<LayoutRect>(), "must be a UI object");
}

void UiAutoMove::BeforAction() { initialPosition = target->Get<LayoutRect>()->AnchoredPosition(); }

void UiAutoMove::Action(Vec3 values) { target->Get<LayoutRect>()->SetAnchoredPosition(initialPosition + Vec2(values)); }

}  // namespace Quorvel::Widgets
