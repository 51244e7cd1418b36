/*
 * Flies quads from a start to an end and draws them. OnUpdate ages them, raises the stop events
 * and then works out each position, which BuildPieces only reads. UiParticle feeds its own quads
 * through the same Add before that step runs.
 */
#include "game/ui/framework/particles/ui_simple_particle.h"

#include "engine/canvas/canvas.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace Quorvel::Widgets {
namespace {

Vec2 Across(Vec2 direction) { return Math::Normalized(Vec2(-direction.y, direction.x)); }

}  // namespace

void UiSimpleParticle::Describe(Fields& fields) {
  ParticleGraphic::Describe(fields);
  fields("startLife", startLife);
  fields("startSize", startSize);
  fields("colorOverLife", colorOverLife);
  fields("sizeOverLife", sizeOverLife);
  fields("rotateOverLife", rotateOverLife);
  fields("velocityOverLife", velocityOverLife);
  fields("windOverLife", windOverLife);
  fields("gravityOverLife", gravityOverLife);
  fields("noiseOverLife", noiseOverLife);
}

void UiSimpleParticle::Add(Vec2 start, Vec2 end, Color color, float sizeFactor) {
  Quad& quad = quads.emplace_back();
  quad.lifetime = std::max(Random::Looks::Range(startLife.x, startLife.y), 0.0f);
  quad.noise = Random::Looks::Range(-1.0f, 1.0f);
  quad.size = Random::Looks::Range(startSize.x, startSize.y) * sizeFactor;
  quad.color = color;
  quad.start = quad.position = start;
  quad.end = end;
  quad.right = Across(end - start);
}

void UiSimpleParticle::Add(Vec2 start) {
  Add(start, Vec2(0), Color::White(), 1);
  // The call above took the side from the way to the origin; this takes the opposite one, so (0,
  // 10) gives (-1, 0) and not (1, 0).
  quads.back().right = Across(start);
}

void UiSimpleParticle::Clear() {
  quads.clear();
  MarkDirty();
}

void UiSimpleParticle::OnUpdate() {
  const Ref<UiSimpleParticle> self = this;
  Age(quads, [self] {
    const bool wasLast = self->quads.empty();
    self->OnQuadStop.Raise();
    if (wasLast && self && self->quads.empty()) self->OnParticleStop.Raise();
  });
  // A handler of the events above may have destroyed this component, and then no member may be
  // touched.
  if (!self) return;

  const float unit = 100 / Canvas::ScaleFactor();
  for (Quad& quad : quads) {
    // Wind and gravity shift the end, not the quad, so the drift adds up over the frames and shows
    // only by the share of the way flown.
    quad.end += Vec2(windOverLife.Evaluate(quad.age), gravityOverLife.Evaluate(quad.age)) * (unit * Time::Delta());
    const float way = velocityOverLife.Evaluate(quad.age);
    const Vec2 stray = quad.right * (quad.noise * unit * noiseOverLife.Evaluate(way));
    // Unclamped, so a curve that passes 1 overshoots: from 0 to 200, a way of 1.1 gives 220.
    quad.position = Math::LerpUnclamped(quad.start, quad.end, way) + stray;
  }
}

void UiSimpleParticle::BuildPieces(std::vector<Piece>& list) {
  for (const Quad& quad : quads) {
    list.push_back(MakePiece(quad.position, sizeOverLife.Evaluate(quad.age) * quad.size,
                             rotateOverLife.Evaluate(quad.age) * 360, quad.color * colorOverLife.Evaluate(quad.age)));
  }
}

void UiParticle::Describe(Fields& fields) {
  UiSimpleParticle::Describe(fields);
  fields("playOnAwake", playOnAwake);
  fields("startColor", startColor);
  fields("emitFrom", emitFrom);
  fields("insideScale", insideScale);
  fields("outsideScale", outsideScale);
  schedule.Describe(fields);
}

void UiParticle::Expose(Methods& methods) {
  methods("Play", [this] { Play(); });
  methods("Stop", [this](bool clearAll) { Stop(clearAll); });
}

void UiParticle::Play() {
  playing = true;
  schedule.Restart(EmissionSchedule::FirstParticle::AfterInterval);
}

void UiParticle::Stop(bool clearAll) {
  playing = false;
  if (clearAll) Clear();
}

void UiParticle::OnCreate() {
  if (playOnAwake) Play();
}

void UiParticle::OnUpdate() {
  for (int due = playing ? schedule.TakeDue() : 0; due > 0; --due) {
    const Vec2 point = RandomInBox(emitFrom, GetRect().Size() / 2.0f);
    // With scales of 0.5 and 1.5, the point (40, 20) gives a flight from (20, 10) to (60, 30).
    Add(point * insideScale, point * outsideScale, startColor.Evaluate(Random::Looks::Value()), 1);
  }
  // Runs even when stopped, so that quads in flight still finish, and comes last because its
  // events may destroy this component.
  UiSimpleParticle::OnUpdate();
}

}  // namespace Quorvel::Widgets
