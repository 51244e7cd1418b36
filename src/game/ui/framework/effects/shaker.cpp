/*
 * Shakes an object's scale, and in the derived classes its position and rotation or its size, for
 * a set time. Shake saves the rest state through BeforeShake, OnUpdate calls Shaking while time is
 * left, and AfterShake restores what was saved. Each override also calls its base version, so the
 * scale is handled in every kind. Started shakers are kept in one shared list, which ShakeAll goes
 * through.
 */
#include "game/ui/framework/effects/shaker.h"

#include <cmath>

#include "engine/canvas/layout_rect.h"
#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/scene/methods.h"
#include "engine/scene/scene.h"

namespace Quorvel::Widgets {
namespace {

// The phases come from a source of their own, so that a shake on the screen leaves the game's own draws as they were.
float RandomPhase() {
  // The fixed seed gives the same series of phases in each run; being static, it carries on from
  // call to call.
  static RandomGenerator phases(0x5ea4e);
  return static_cast<float>(phases.NextDouble());
}

}  // namespace

void ShakerBase::Describe(Fields& fields) {
  fields("target", target);
  fields("mode", mode);
  fields("speed", speed);
  fields("scaleRange", scaleRange);
}

void ShakerBase::Expose(Methods& methods) {
  methods("Shake", [this](float seconds) { Shake(seconds); });
}

std::vector<Ref<ShakerBase>>& ShakerBase::All() {
  static std::vector<Ref<ShakerBase>>& all = *new std::vector<Ref<ShakerBase>>;
  return all;
}

void ShakerBase::OnAttached() {
  if (!target) target = GetNode();
}

void ShakerBase::OnStart() {
  std::vector<Ref<ShakerBase>>& all = All();
  std::erase_if(all, [](const Ref<ShakerBase>& known) { return !known; });
  // The search keeps a shaker that starts again from being listed, and so shaken, twice.
  if (std::ranges::find(all, Ref<ShakerBase>(this)) == all.end()) all.push_back(this);
  SetEnabled(false);
  // An offset of its own for each shaker keeps those shaken together from swinging in step.
  timeOffset = RandomPhase() * 100;
}

void ShakerBase::Shake(float seconds) {
  SetEnabled(true);
  // A shake that is still running keeps its saved state; saving again now would take the displaced
  // pose for the rest pose.
  if (shakeTime <= 0) BeforeShake();
  // The new time replaces the old: with 2 seconds left, Shake(0.5) ends in half a second.
  shakeTime = seconds;
}

void ShakerBase::ShakeAll(float seconds) {
  // The loop runs over a copy, so shakers that join the list meanwhile do not disturb it.
  // Destroyed ones may still be listed, as they are only removed when another shaker starts.
  for (const Ref<ShakerBase>& shaker : std::vector(All())) {
    if (shaker) shaker->Shake(seconds);
  }
}

void ShakerBase::ShakeAll(float seconds, const std::string& tag) {
  for (const Ref<ShakerBase>& shaker : std::vector(All())) {
    if (shaker && shaker->GetNode()->Tag() == tag) shaker->Shake(seconds);
  }
}

// Speed changes how fast the shake swings, not how long it lasts.
float ShakerBase::Timer() const { return (static_cast<float>(Time::Now()) + timeOffset) * speed; }

Vec3 ShakerBase::RandomBySinus(float time, Vec3 range) {
  // The slightly different rates let the axes drift apart, so the motion is not a straight line
  // back and forth.
  return {range.x * std::sin(4.5f * time), range.y * std::sin(5 * time), range.z * std::sin(5.5f * time)};
}

Vec3 ShakerBase::RandomByPerlin(float time, Vec3 range) {
  // Each axis reads the noise at a different offset; with equal ones all three would move alike.
  return {range.x * PerlinNoise(time + 1, time), range.y * PerlinNoise(time + 2, time),
          range.z * PerlinNoise(time + 3, time)};
}

// Stretches noise from 0 to 1 over -1 to 1, so that it swings both ways: 0.75 becomes 0.5.
float ShakerBase::PerlinNoise(float x, float y) { return 2 * Noise::Perlin(x, y) - 1; }

void ShakerBase::OnUpdate() {
  if (shakeTime < 0) return;
  shakeTime -= Time::UnscaledDelta();
  // The frame in which the time runs out restores the rest state instead of shaking once more.
  if (shakeTime > 0) return Shaking();
  AfterShake();
  SetEnabled(false);
}

void ShakerBase::BeforeShake() {
  if (target) initialScale = target->LocalScale();
}

void ShakerBase::Shaking() {
  if (!target || !Used(scaleRange)) return;
  const float t = Timer();
  const float swing = mode == Mode::Sinus ? std::sin(5 * t) : PerlinNoise(t, t);
  // Working from the saved scale keeps the frames from adding up: scale 1, range 0.2, swing 0.5
  // and weight 1 give 1.1.
  target->SetLocalScale(initialScale + scaleRange * swing * Weight());
}

void ShakerBase::AfterShake() {
  if (target && Used(scaleRange)) target->SetLocalScale(initialScale);
}

void Shaker::Describe(Fields& fields) {
  ShakerBase::Describe(fields);
  fields("moveRange", moveRange);
  fields("rotateRange", rotateRange);
}

void Shaker::BeforeShake() {
  ShakerBase::BeforeShake();
  if (!target) return;
  initialPosition = target->LocalPosition();
  initialRotation = target->LocalRotation();
}

void Shaker::Shaking() {
  if (target) {
    const float t = Timer();
    const auto swing = [&](Vec3 range) {
      return mode == Mode::Sinus ? RandomBySinus(t, range) : RandomByPerlin(t, range);
    };
    if (Used(moveRange)) target->SetLocalPosition(initialPosition + Weight() * swing(moveRange));
    if (Used(rotateRange)) {
      // Rotation gets half its range: a range of 10 at full swing and weight 1 turns by 5.
      target->SetLocalRotation(initialRotation * Math::FromEuler(swing(rotateRange) * Weight() * 0.5f));
    }
  }
  ShakerBase::Shaking();
}

void Shaker::AfterShake() {
  if (target) {
    // The same Used tests as in Shaking apply here, so a property that was not shaken is not
    // overwritten with its saved value.
    if (Used(moveRange)) target->SetLocalPosition(initialPosition);
    if (Used(rotateRange)) target->SetLocalRotation(initialRotation);
  }
  ShakerBase::AfterShake();
}

void UiShaker::Describe(Fields& fields) {
  ShakerBase::Describe(fields);
  fields("sizeRange", sizeRange);
}

void UiShaker::BeforeShake() {
  ShakerBase::BeforeShake();
  if (!target) return;
  // Looked up afresh for each shake; without a layout rect only the scale is shaken.
  rect = target->Get<LayoutRect>();
  // The size itself: a stretched object has a size delta far from its size, and would collapse to it.
  if (rect) initialSize = rect->Size();
}

void UiShaker::Shaking() {
  ShakerBase::Shaking();
  if (!target || !rect || !Used(sizeRange)) return;
  const float t = Timer();
  // Both modes swing between -0.5 and 0.5, so the range is the whole span: 20 at weight 1 changes
  // the size by at most 10 either way.
  const float swing = mode == Mode::Sinus ? 0.5f * std::sin(5 * t) : Noise::Perlin(t, t) - 0.5f;
  rect->SetSize(initialSize + sizeRange * swing * Weight());
}

void UiShaker::AfterShake() {
  ShakerBase::AfterShake();
  if (target && rect && Used(sizeRange)) rect->SetSize(initialSize);
}

void ShakerBroadcaster::Describe(Fields& fields) { fields("targetTag", targetTag); }

void ShakerBroadcaster::Expose(Methods& methods) {
  methods("ShakeAll", [this](float seconds) { ShakeAll(seconds); });
}

void ShakerBroadcaster::ShakeAll(float seconds) const {
  // The tagged call compares tags exactly, so an empty tag has to take the call that reaches every
  // listed shaker.
  if (targetTag.empty()) return ShakerBase::ShakeAll(seconds);
  ShakerBase::ShakeAll(seconds, targetTag);
}

}  // namespace Quorvel::Widgets
