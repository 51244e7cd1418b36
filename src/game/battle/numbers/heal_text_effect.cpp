#include "game/battle/numbers/heal_text_effect.h"

#include <utility>

#include "engine/text/world_text.h"

namespace Varrow {

// A number stays under the pool's parent while it plays too, which spares the scene two moves in its tree for each hit.
Ref<HealTextEffect> HealTextEffect::Factory::Create(int value, Color color, Vec3 position) {
  Ref<HealTextEffect> effect = textEffectPool.TryPop();
  if (effect) {
    effect->SetPosition(position);
    effect->SetActive(true);
  } else {
    effect = Clone(source, position, Math::kNoRotation, poolParent);
    effect->Disposed.Subscribe(this, [this](HealTextEffect& done) { Return(done); });
  }
  effect->SetValue(value, color);
  return effect;
}

void HealTextEffect::Factory::DestroyAll() {
  for (Node* child : poolParent->Children()) {
    if (child->Get<HealTextEffect>()) child->Destroy();
  }
  textEffectPool = ObjectPool<HealTextEffect>(kPoolCapacity);
}

void HealTextEffect::Factory::Return(HealTextEffect& effect) {
  effect.Reset();
  textEffectPool.Push(&effect);
  effect.SetActive(false);
}

void HealTextEffect::Describe(Fields& fields) {
  fields("textMesh", textMesh).Required();
  fields("duration", duration).Positive();
  fields("destinationOffset", destinationOffset);
  fields("additiveScale", additiveScale);
  fields("xScale", xScale);
  fields("yScale", yScale);
}

void HealTextEffect::SetValue(int value, Color color) {
  textMesh->SetColor(color);
  textMesh->SetNumber(value);
}

void HealTextEffect::Play(std::function<void()> endCallback) {
  if (playing) return;
  playing = true;
  onEnded = std::move(endCallback);
  timer = 0;
  initialPosition = Position();
  targetPosition = Vec3(Vec2(initialPosition + destinationOffset), 0);
  initialScale = GetNode()->LocalScale();
}

void HealTextEffect::Stop() {
  playing = false;
  onEnded = nullptr;
}

void HealTextEffect::Reset() { GetNode()->SetLocalScale(initialScale); }

void HealTextEffect::OnUpdate() {
  if (!playing) return;
  timer += Time::Delta() / duration;
  SetPosition(Math::Lerp(initialPosition, targetPosition, timer));
  const Vec3 scale(xScale.Evaluate(timer), yScale.Evaluate(timer), 1);
  GetNode()->SetLocalScale(additiveScale ? scale + initialScale : scale);
  if (timer < 1) return;

  const std::function<void()> ended = std::move(onEnded);
  Stop();
  if (ended) ended();
}

}  // namespace Varrow
