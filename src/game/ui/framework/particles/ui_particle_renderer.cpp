/*
 * Keeps the live particles and steps them while it builds the pieces to draw. Add appends,
 * OnUpdate ages them and reports deaths, and BuildPieces calls Move on each, so a particle
 * advances once per BuildPieces call and not in OnUpdate. The random numbers taken in Add stay
 * with the particle for life, so its picks between the bounds of a curve do not flicker.
 */
#include "game/ui/framework/particles/ui_particle_renderer.h"

#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace Quorvel::Widgets {

void UiParticleRenderer::Describe(Fields& fields) {
  ParticleGraphic::Describe(fields);
  fields("colorOverLife", colorOverLife);
  fields("sizeOverLife", sizeOverLife);
  fields("rotateOverLife", rotateOverLife);
  fields("velocityOverLife", velocityOverLife);
  fields("windOverLife", windOverLife);
  fields("gravityOverLife", gravityOverLife);
  fields("noiseAmplitude", noiseAmplitude);
  fields("noiseFrequency", noiseFrequency);
  fields("destinationFactor", destinationFactor);
  fields("OnParticleDead", OnParticleDead);
  fields("OnFinished", OnFinished);
}

void UiParticleRenderer::Add(float lifetime, float size, float rotation, Color color, Vec2 start, Vec2 velocity) {
  Particle& particle = particles.emplace_back();
  particle.lifetime = std::max(lifetime, 0.0f);
  particle.size = size;
  particle.roation = rotation;
  particle.color = color;
  particle.position = start;
  particle.startSpeed = velocity;
  for (int i = 0; i < 4; ++i) particle.noise[i] = Random::Looks::Value();
}

void UiParticleRenderer::Add(float lifetime, float size, float rotation, Color color, Vec2 start, Vec2 velocity,
                             Vec3 end) {
  Add(lifetime, size, rotation, color, start, velocity);
  Particle& particle = particles.back();
  particle.startPoint = start;
  particle.endPoint = end;
  particle.movementMode = MovementMode::GotoEnd;
}

void UiParticleRenderer::Clear() {
  particles.clear();
  MarkDirty();
}

void UiParticleRenderer::OnUpdate() {
  Age(particles, [self = Ref<UiParticleRenderer>(this)] {
    // Read before the handlers run, since they may add particles or destroy this component.
    // OnFinished is raised only if it survives and the list is still empty.
    const bool wasLast = self->particles.empty();
    self->OnParticleDead.Raise();
    if (wasLast && self && self->particles.empty()) self->OnFinished.Raise();
  });
}

void UiParticleRenderer::BuildPieces(std::vector<Piece>& list) {
  for (Particle& particle : particles) {
    const float age = particle.age;
    const float size = sizeOverLife.Evaluate(age, particle.noise.x) * particle.size;
    const float angle = rotateOverLife.Evaluate(age, particle.noise.y) + particle.roation * Math::kRadToDeg;
    list.push_back(
        MakePiece(Move(particle), size, angle, particle.color * colorOverLife.Evaluate(age, particle.noise.z)));
  }
}

// Takes one frame's step, and answers where the particle is drawn.
Vec2 UiParticleRenderer::Move(Particle& particle) const {
  const auto now = [&](const MinMax& curve) { return curve.Evaluate(particle.age, particle.noise.w); };
  const Vec2 before = particle.position;
  const Vec2 drift = Vec2(now(windOverLife), now(gravityOverLife)) * 10.0f;
  particle.position += (particle.startSpeed * now(velocityOverLife) + drift) * Time::UnscaledDelta();

  Vec2 drawn = particle.position;
  if (particle.movementMode == MovementMode::GotoEnd) {
    const float pull = now(destinationFactor);
    // The pull counts twice: with a free position of (0, 40), a start of (0, 0), an end of (100,
    // 0) and a pull of 0.5, the inner point is (50, 0) and the particle is drawn at (25, 20). At 1
    // it sits on the end point. The free position stays unpulled, so the next step goes on from
    // there.
    drawn = Math::Lerp(drawn, Math::Lerp(particle.startPoint, particle.endPoint, pull), pull);
  }

  particle.velocity = Math::Lerp(particle.velocity, drawn - before, 2 * Time::Delta());
  // Stretches noise of 0 to 1 into -1 to 1; the particle's own random number offsets the sample,
  // so that particles do not sway in step.
  const float wobble = 2 * Noise::Perlin(now(noiseFrequency) * particle.age, particle.noise.w * 10) - 1;
  const Vec2 side(particle.velocity.y, -particle.velocity.x);
  return drawn + side * (now(noiseAmplitude) * wobble * 10);
}

}  // namespace Quorvel::Widgets
