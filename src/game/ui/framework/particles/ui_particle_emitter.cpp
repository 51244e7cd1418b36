/*
 * Turns seconds of play into new particles. On each update while playing, the schedule says how
 * many are due, and Emit draws the start values of each and hands them to the renderer, which
 * keeps and moves them from then on. Stopping therefore ends the supply but leaves the particles
 * already out, unless they are cleared too.
 */
#include "game/ui/framework/particles/ui_particle_emitter.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/ui/framework/particles/ui_particle_renderer.h"

namespace Quorvel::Widgets {

void UiParticleEmitter::OverrideDirection::Describe(Fields& fields) {
  fields("active", active);
  fields("x", x);
  fields("y", y);
}

void UiParticleEmitter::Describe(Fields& fields) {
  fields("particleRenderer", particleRenderer);
  fields("playOnAwake", playOnAwake);
  fields("duration", duration).AtLeast(0);
  fields("loop", loop);
  fields("startLifetime", startLifetime);
  fields("startColor", startColor);
  fields("startSize", startSize);
  fields("startRotation", startRotation);
  fields("startSpeed", startSpeed);
  schedule.Describe(fields);
  fields("emitShape", emitShape);
  fields("emitShapeRect", emitShapeRect);
  fields("emitShapeCircle", emitShapeCircle);
  fields("emitFrom", emitFrom);
  fields("overrideDirection", overrideDirection);
}

void UiParticleEmitter::Expose(Methods& methods) {
  methods("Play", [this] { Play(); });
  methods("Stop", [this](bool clearAll) { Stop(clearAll); });
}

void UiParticleEmitter::Play() {
  // Drops the target of an earlier Play(end), so that new particles fly free again.
  endPoint.reset();
  SetIsPlaying(true);
}

void UiParticleEmitter::Play(Vec3 end) {
  endPoint = end;
  SetIsPlaying(true);
}

void UiParticleEmitter::Stop(bool clearAll) {
  playing = false;
  if (clearAll && particleRenderer) particleRenderer->Clear();
}

void UiParticleEmitter::SetIsPlaying(bool value) {
  playing = value;
  if (playing) schedule.Restart(EmissionSchedule::FirstParticle::AtOnce);
}

void UiParticleEmitter::OnStart() {
  if (!particleRenderer) particleRenderer = GetNode()->GetInChildren<UiParticleRenderer>();
  if (playOnAwake) Play();
}

void UiParticleEmitter::OnUpdate() {
  if (!playing) return;
  // A looping play restarts here and keeps its end point; one that does not loop stops, yet what
  // is due in this frame still goes out below.
  if (schedule.PlayTime() > duration) SetIsPlaying(loop);
  for (int due = schedule.TakeDue(); due > 0; --due) Emit();
}

void UiParticleEmitter::Emit() {
  // The play time is read once, so the curves of one particle are sampled at the same moment.
  const auto draw = [time = schedule.PlayTime()](const MinMax& range) {
    return range.Evaluate(time, Random::Looks::Value());
  };
  const float speed = draw(startSpeed);

  const Vec2 half = GetRect().Size() / 2.0f;
  const bool round = emitShape == EmitShape::Circle;
  const Vec2 center = round ? Vec2(emitShapeCircle) : Vec2(emitShapeRect);
  // A shape of (0, 0, 1, 0.5) in a 200 by 100 rectangle reaches 100 to either side of the centre
  // and 25 up and down.
  const Vec2 offset = round ? RandomInEllipse(emitFrom, half * emitShapeCircle.z)
                            : RandomInBox(emitFrom, half * Vec2(emitShapeRect.z, emitShapeRect.w));
  Vec2 direction = offset;
  if (overrideDirection.active) {
    direction.x = draw(overrideDirection.x);
    direction.y = draw(overrideDirection.y);
  }
  // Only startSpeed sets the pace: a direction of (3, 4) at speed 50 gives (30, 40).
  const Vec2 velocity = Math::Normalized(direction) * speed;

  const float lifetime = draw(startLifetime);
  const float size = draw(startSize);
  const float rotation = draw(startRotation);
  // A random point of the colour range, where the other values follow play time.
  const float colorTime = Random::Looks::Value();
  const Color color = startColor.Evaluate(colorTime, Random::Looks::Value());
  if (endPoint) {
    particleRenderer->Add(lifetime, size, rotation, color, center + offset, velocity, *endPoint);
  } else {
    particleRenderer->Add(lifetime, size, rotation, color, center + offset, velocity);
  }
}

}  // namespace Quorvel::Widgets
