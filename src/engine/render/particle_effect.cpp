/*
 * Emits, moves and draws sprites, with one late update a frame doing the timing. `emitting` says
 * that more particles are due, `playing` that there is still something to look after; Begin sets
 * both, and the late update clears `playing` once nothing is left here or below. Particles are
 * kept in the space that Space gives, and Emit, Advance, Bounds and Draw must agree on it.
 * Whatever changes the particles calls BoundsChanged, so that the render list measures them anew.
 */
#include "engine/render/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/assets/problems.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace {

// Visits a node's effects before those of its children. An inactive node cuts off its whole
// branch, but a disabled effect is still visited, which is why Begin asks Enabled itself.
template <class Action>
void ForEachEffect(const Node& node, const Action& action) {
  if (!node.ActiveInHierarchy()) return;
  for (const auto& component : node.Components()) {
    if (ParticleEffect* effect = component->Cast<ParticleEffect>()) action(*effect);
  }
  for (const Node* child : node.Children()) ForEachEffect(*child, action);
}

float MeanScale(const Affine& place) { return (place.Scale().x + place.Scale().y) / 2; }

}  // namespace

void ParticleEffect::Burst::Describe(Fields& fields) {
  fields("time", time).AtLeast(0);
  fields("count", count).AtLeast(1);
}

void ParticleEffect::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprite", sprite);
  fields("sprites", sprites);
  // Emit divides by the duration and a looping EmitDue takes it off each round, so at zero that
  // loop would never end.
  fields("duration", duration).AtLeast(0.01);
  fields("delay", delay).AtLeast(0);
  fields("loop", loop);
  fields("autoPlay", autoPlay);
  fields("stopAction", stopAction);
  fields("clock", clock);
  fields("burst", burst).AtLeast(0);
  fields("bursts", bursts);
  fields("rate", rate).AtLeast(0);
  fields("maxParticles", maxParticles).AtLeast(1);
  fields("radius", radius).AtLeast(0);
  fields("fromEdge", fromEdge);
  fields("box", box);
  fields("direction", direction);
  fields("spread", spread).Between(0, 360);
  fields("lifetime", lifetime);
  fields("speed", speed);
  fields("size", size);
  fields("rotation", rotation);
  fields("spin", spin);
  fields("startColor", startColor);
  fields("gravity", gravity);
  fields("drag", drag).AtLeast(0);
  fields("alignToMotion", alignToMotion);
  fields("worldSpace", worldSpace);
  fields("sizeOverLife", sizeOverLife);
  fields("colorOverLife", colorOverLife);
}

void ParticleEffect::Expose(Methods& methods) {
  methods("Play", [this] { Play(); });
  methods("Stop", [this] { Stop(); });
  methods("Clear", [this] { Clear(); });
}

void ParticleEffect::Check(Problems& problems) const {
  problems.Require(sprite || !sprites.empty(), "needs a sprite, or sprites to choose from");
  for (size_t i = 0; i < bursts.size(); ++i) {
    problems.At("bursts").At(i).Require(bursts[i].time < duration, "comes after the duration of {} s", duration);
  }
}

void ParticleEffect::OnCreate() {
  Renderer::OnCreate();
  static int64_t made = 0;
  // Each effect gets the next number as its seed, so that two alike do not move in step.
  random = RandomGenerator(++made);
}

void ParticleEffect::OnEnable() {
  Renderer::OnEnable();
  // Not Play, which would also start descendants whose own `autoPlay` is off.
  if (autoPlay) Begin();
}

void ParticleEffect::OnDisable() {
  particles.clear();
  // Begin does nothing while `emitting` is set, so leaving it on would keep the effect from
  // starting when enabled again.
  playing = emitting = false;
  Renderer::OnDisable();
}

void ParticleEffect::Play() {
  ForEachEffect(*GetNode(), [](ParticleEffect& effect) { effect.Begin(); });
}

void ParticleEffect::Stop() {
  // `playing` stays on, so the late update still ages the remaining particles and then carries out
  // the stop action.
  ForEachEffect(*GetNode(), [](ParticleEffect& effect) { effect.emitting = false; });
}

void ParticleEffect::Clear() {
  ForEachEffect(*GetNode(), [](ParticleEffect& effect) {
    effect.particles.clear();
    effect.BoundsChanged();
  });
}

// The first particles leave at the end of the frame, from wherever the object has been put by then.
void ParticleEffect::Begin() {
  if (emitting || !Enabled()) return;
  playing = emitting = true;
  // A delay of 0.5 starts the clock at -0.5, and the round opens when it passes 0.
  elapsed = -delay;
  owed = 0;
}

float ParticleEffect::Roll() { return static_cast<float>(random.NextDouble()); }

// Also works without Begin: setting `playing` is enough for the late update to move the particles
// and clear them away. What exceeds `maxParticles` is dropped, not put off.
void ParticleEffect::Emit(int count) {
  if (!ActiveAndEnabled()) return;
  playing = true;
  const Affine emitter = Affine::Of(GetNode()->WorldMatrix());
  const float phase = Math::Clamp01(elapsed / duration);
  for (int i = std::min(count, maxParticles - ParticleCount()); i > 0; --i) {
    // A direction of 90 with a spread of 60 gives headings from 60 to 120.
    const Vec2 heading = Math::Direction(direction + (Roll() - 0.5f) * spread);
    Particle particle{};
    // The root spreads them evenly over the area: a roll of 0.25 lands at half the radius, which
    // encloses a quarter of the disc.
    particle.position = heading * radius * (fromEdge ? 1 : std::sqrt(Roll()));
    particle.position.x += (Roll() - 0.5f) * box.x;
    particle.position.y += (Roll() - 0.5f) * box.y;
    particle.velocity = heading * speed.Evaluate(phase, Roll());
    particle.color = startColor.Evaluate(phase, Roll());
    particle.lifetime = lifetime.Evaluate(phase, Roll());
    particle.size = size.Evaluate(phase, Roll());
    particle.rotation = rotation.Evaluate(phase, Roll());
    particle.spin = spin.Evaluate(phase, Roll());
    particle.sprite = random.Next(static_cast<int>(sprites.size()));
    // Converted once, at birth, so that the object can then move on without taking them along.
    if (worldSpace) {
      particle.position = emitter * particle.position;
      particle.velocity = emitter.Turn(particle.velocity);
      particle.size *= MeanScale(emitter);
      // Draw takes an aligned particle's angle from its velocity, which has been turned already;
      // adding the object's angle would count it twice.
      if (!alignToMotion) particle.rotation += Math::AngleOf(emitter.x);
    }
    // Later steps divide the age by the lifetime, so zero must not get in.
    if (particle.lifetime > 0) particles.push_back(particle);
  }
  BoundsChanged();
}

// Covers the time since the last frame, round by round. Looping with a duration of 0.1, a frame of
// 0.25 from the start opens three rounds and fires `burst` three times, leaving `elapsed` at 0.05.
void ParticleEffect::EmitDue(float delta) {
  float from = elapsed;
  elapsed += delta;
  while (true) {
    const float to = std::min(elapsed, duration);
    // The end is left out, so a burst that falls between two frames goes off in just one of them.
    const auto due = [&](float time) { return from <= time && time < to; };
    if (due(0)) Emit(burst);
    for (const Burst& later : bursts) {
      if (due(later.time)) Emit(later.count);
    }
    // Time within the delay earns nothing. At a rate of 10, a frame of 0.25 s builds up 2.5: two
    // leave, and the half counts towards the next frame.
    owed += rate * std::max(to - std::max(from, 0.0f), 0.0f);
    const int whole = Math::FloorToInt(owed);
    if (whole > 0) Emit(whole);
    owed -= whole;

    if (elapsed < duration) return;
    emitting = loop;
    if (!loop) return;
    elapsed -= duration;
    from = 0;
  }
}

void ParticleEffect::Advance(float delta) {
  Vec2 pull = gravity * delta;
  if (!worldSpace && pull != Vec2(0)) {
    // Gravity keeps its direction in the world however the object is turned or mirrored.
    const Affine space = Space();
    // For an object turned by 90 degrees, a downward pull (0, -1) becomes (-1, 0) along its own
    // axes.
    pull = {glm::dot(pull, Math::Normalized(space.x)), glm::dot(pull, Math::Normalized(space.y))};
  }
  // Stays between 0 and 1 however long the frame, so drag slows a particle but never reverses it:
  // a drag of 2 over 0.5 s keeps half.
  const float kept = 1 / (1 + drag * delta);
  for (Particle& particle : particles) {
    particle.age += delta;
    particle.velocity = (particle.velocity + pull) * kept;
    particle.position += particle.velocity * delta;
    particle.rotation += particle.spin * delta;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  BoundsChanged();
}

bool ParticleEffect::AnyPlayingBelow() const {
  bool found = false;
  ForEachEffect(*GetNode(),
                [&](const ParticleEffect& effect) { found = found || effect.emitting || !effect.particles.empty(); });
  return found;
}

void ParticleEffect::OnLateUpdate() {
  if (!playing) return;
  const float delta = Time::Delta(clock);
  // Goes before EmitDue, so that the dead make room under `maxParticles` and the newborn are first
  // drawn where they were emitted.
  Advance(delta);
  if (emitting) EmitDue(delta);
  if (emitting || !particles.empty() || AnyPlayingBelow()) return;

  // Cleared before the stop action, which thus happens once for each time the effect plays out.
  playing = false;
  if (stopAction == StopAction::Deactivate) SetActive(false);
  if (stopAction == StopAction::Destroy) GetNode()->Destroy();
}

Affine ParticleEffect::Space() const { return worldSpace ? Affine() : Affine::Of(GetNode()->WorldMatrix()); }

const Sprite* ParticleEffect::SpriteOf(const Particle& particle) const {
  return sprites.empty() ? sprite.get() : sprites[particle.sprite].get();
}

// Only the drawing's proportions count: one of 64 by 32 at a height of 0.5 becomes 1 by 0.5. The
// pivot lies on the origin, which Draw puts at the particle's position.
Rect ParticleEffect::RectOf(const Particle& particle, const Sprite& drawing) const {
  const float height = particle.size * sizeOverLife.Evaluate(particle.age / particle.lifetime);
  const Vec2 extent = drawing.Size() * (height / drawing.Size().y);
  return {-extent * drawing.Pivot(), extent * (1.0f - drawing.Pivot())};
}

Rect ParticleEffect::Bounds() const {
  if (particles.empty()) return Rect::Around(Position(), Vec2(0));
  Rect bounds{particles.front().position, particles.front().position};
  for (const Particle& particle : particles) {
    const Sprite* drawing = SpriteOf(particle);
    // The full diagonal, which covers the drawing at any rotation as long as its pivot lies within
    // it.
    const float reach = drawing ? glm::length(RectOf(particle, *drawing).Size()) : 0;
    bounds.Include(particle.position - reach);
    bounds.Include(particle.position + reach);
  }
  return Space().Bounds(bounds);
}

void ParticleEffect::Draw(Painter& painter, const View& view) const {
  const Affine place = view.toScreen * Space();
  const Paint common = CurrentPaint();
  for (const Particle& particle : particles) {
    const Sprite* drawing = SpriteOf(particle);
    if (!drawing) continue;
    // An aligned drawing points its top along the motion: flying straight up, at 90 degrees,
    // leaves it unturned.
    const Vec2 right = Math::Direction(particle.rotation + (alignToMotion ? Math::AngleOf(particle.velocity) - 90 : 0));
    Paint paint = common;
    paint.color = common.color * particle.color * colorOverLife.Evaluate(particle.age / particle.lifetime);
    painter.DrawSprite(*drawing, RectOf(particle, *drawing),
                       place * Affine{right, {-right.y, right.x}, particle.position}, paint);
  }
}
