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

Vec2 HealTextEffect::ScaleAt(float share) const {
  const Vec2 scale(xScale.Evaluate(share), yScale.Evaluate(share));
  return additiveScale ? scale + Vec2(GetNode()->LocalScale()) : scale;
}

// The swell is sampled finely, and at its keys, where its highs and lows are; the text scales about the object, so
// whatever lies between the text at two scales lies within the hull of the two.
Rect HealTextEffect::Reach() const {
  constexpr int kSamples = 64;
  const Vec2 at(Position());
  const Vec2 scale(GetNode()->LocalScale());
  const Rect text = textMesh->Bounds();
  const Rect unscaled{(text.min - at) / scale, (text.max - at) / scale};
  Rect reach{Vec2(0), Vec2(0)};
  const auto include = [&](float share) {
    const Vec2 swell = ScaleAt(share);
    reach.Include(unscaled.min * swell);
    reach.Include(unscaled.max * swell);
  };
  for (int sample = 0; sample <= kSamples; ++sample) include(static_cast<float>(sample) / kSamples);
  for (const Curve* curve : {&xScale, &yScale}) {
    for (const Curve::Key& key : curve->Keys()) include(Math::Clamp01(key.time));
  }
  return reach;
}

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
