/*
 * Each time its sprite is drawn, works out from the clock and its own position how brightly to
 * light it.
 */
#include "game/battle/pickups/glint.h"

#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace Varrow {

void Glint::Describe(Fields& fields) {
  fields("target", target).Required();
  fields("period", period).Positive();
  fields("length", length).Positive();
  fields("strength", strength).Between(0, 1);
}

void Glint::OnCreate() {
  target->OnWillDraw.Subscribe(this, [this] { Shine(); });
}

void Glint::Shine() {
  const float headStart = glm::dot(Vec2(Position()), Vec2(0.73f, 1.31f));  // seconds; neighbours differ
  const float progress = Math::Repeat(static_cast<float>(Time::Now()) + headStart, period) / length;
  // By the default numbers a sine arch fills the first 0.35 of every 2 seconds, peaks at 0.4, and
  // leaves the rest dark.
  const float light = progress < 1 ? strength * std::sin(progress * Math::kPi) : 0;
  if (light == shown) return;
  shown = light;
  target->SetMaterialColor("_Ambient", {light, light, light, light});
}

}  // namespace Varrow
