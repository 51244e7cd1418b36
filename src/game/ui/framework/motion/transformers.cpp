#include "game/ui/framework/motion/transformers.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene.h"

namespace Quorvel::Widgets {

void TransformerBase::StartTransform(Vec3 position, Quat rotation, Vec3 scale, Space inSpace, const Curve& easing) {
  const Ref<Node> node = GetNode();
  startPosition = inSpace == Space::Local ? node->LocalPosition() : node->Position();
  startRotation = inSpace == Space::Local ? node->LocalRotation() : node->Rotation();
  startScale = node->LocalScale();
  easingCurve = easing;
  targetPosition = position;
  targetRotation = rotation;
  targetScale = scale;
  space = inSpace;
  curveDuration = timer = easingCurve.EndTime();
  SetEnabled(true);
}

void TransformerBase::SetTransform(Vec3 position, Quat rotation, Vec3 localScale) {
  const Ref<Node> node = GetNode();
  if (space == Space::Local) {
    node->SetLocalPosition(position);
    node->SetLocalRotation(rotation);
  } else {
    node->SetPosition(position);
    node->SetRotation(rotation);
  }
  node->SetLocalScale(localScale);
}

void TransformerBase::OnUpdate() {
  if (timer <= 0) return;
  timer -= Time::Delta();
  if (timer <= 0) {
    SetTransform(targetPosition, targetRotation, targetScale);
    return SetEnabled(false);
  }
  const float e = easingCurve.Evaluate(curveDuration - timer);
  // Past 1 the rotation overshoots as the position does.
  SetTransform(startPosition + (targetPosition - startPosition) * e, glm::slerp(startRotation, targetRotation, e),
               startScale + (targetScale - startScale) * e);
}

void SimpleTransformer::Describe(Fields& fields) {
  fields("targetLocalPosition", targetLocalPosition);
  fields("targetLocalRotation", targetLocalRotation);
  fields("targetLocalScale", targetLocalScale);
  fields("playCurve", playCurve);
  fields("returnCurve", returnCurve);
}

void SimpleTransformer::Expose(Methods& methods) {
  methods("Play", [this] { Play(); });
  methods("Return", [this] { Return(); });
}

void SimpleTransformer::OnStart() {
  SetEnabled(false);
  initialLocalPosition = GetNode()->LocalPosition();
  initialLocalRotation = GetNode()->LocalRotation();
  initialLocalScale = GetNode()->LocalScale();
}

void SimpleTransformer::Play() {
  EnsureStarted();
  StartTransform(targetLocalPosition, Math::FromEuler(targetLocalRotation), targetLocalScale, Space::Local, playCurve);
}

void SimpleTransformer::Return() {
  EnsureStarted();
  StartTransform(initialLocalPosition, initialLocalRotation, initialLocalScale, Space::Local, returnCurve);
}

void TransformerAgent::Expose(Methods& methods) {
  methods("Play", [this](const std::string& targetState) { Play(targetState); });
}

void TransformerAgent::OnStart() { SetEnabled(false); }

void TransformerAgent::Play(const std::string& targetState) {
  const Ref<TransformerState> state = TransformerState::FindByName(targetState);
  if (!state) return;
  EnsureStarted();
  const Ref<Node> pose = state->GetNode();
  // Every transform writes the local scale: under an unscaled parent, the state's world scale is that.
  if (state->SimulationSpace() == Space::Local) {
    StartTransform(pose->LocalPosition(), pose->LocalRotation(), pose->LocalScale(), Space::Local,
                   state->EasingCurve());
  } else {
    StartTransform(pose->Position(), pose->Rotation(), pose->WorldScale(), Space::World, state->EasingCurve());
  }
}

void TransformerState::Describe(Fields& fields) {
  fields("space", space);
  fields("easingCurve", easingCurve);
}

std::vector<Ref<TransformerState>>& TransformerState::All() {
  static std::vector<Ref<TransformerState>>& all = *new std::vector<Ref<TransformerState>>;
  return all;
}

void TransformerState::OnEnable() { All().push_back(this); }

void TransformerState::OnDisable() {
  std::erase_if(All(), [this](const Ref<TransformerState>& state) { return !state || state.Get() == this; });
}

Ref<TransformerState> TransformerState::FindByName(const std::string& name) {
  for (const Ref<TransformerState>& state : All()) {
    if (state && state->GetNode()->Name() == name) return state;
  }
  return nullptr;
}

}  // namespace Quorvel::Widgets
