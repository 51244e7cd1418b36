#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "game/ui/framework/particles/emission_schedule.h"
#include "game/ui/framework/particles/emit_from.h"
#include "game/ui/framework/particles/particle_graphic.h"

namespace Quorvel::Widgets {

// Flies quads from a start to an end, both in its own local space.
class UiSimpleParticle : public ParticleGraphic {
 public:
  void Describe(Fields& fields) override;

  void Add(Vec2 start, Vec2 end, Color color, float sizeFactor);
  void Add(Vec2 start);  // a white one, to the origin
  void Clear();

  Event<> OnQuadStop;
  Event<> OnParticleStop;  // after the last one's OnQuadStop

 protected:
  void OnUpdate() override;

 private:
  struct Quad {
    float lifetime = 0;
    float age = 0;    // from 0 to 1
    float noise = 0;  // from -1 to 1: how far it strays along `right`
    float size = 1;
    Color color;
    Vec2 start{0};
    Vec2 end{0};
    Vec2 right{0};
    Vec2 position{0};
  };

  void BuildPieces(std::vector<Piece>& list) override;

  Vec2 startLife{1, 1};  // the least and the greatest
  Vec2 startSize{1, 1};
  Gradient colorOverLife;
  Curve sizeOverLife{{{0, 0}, {0.5f, 1}, {1, 0}}};
  Curve rotateOverLife;                                   // in full turns
  Curve velocityOverLife = Curve::EaseInOut(0, 0, 1, 1);  // the share of the way
  Curve windOverLife;
  Curve gravityOverLife;
  Curve noiseOverLife;  // over the share of the way

  std::vector<Quad> quads;
};

// Emits its own quads, outwards from an inner to an outer rectangle.
class UiParticle final : public UiSimpleParticle {
 public:
  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;  // "Play" and "Stop"

  void Play();
  void Stop(bool clearAll);
  bool IsPlaying() const { return playing; }
  void SetIsPlaying(bool value) { value ? Play() : Stop(false); }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  bool playOnAwake = true;
  Gradient startColor;
  EmitFrom emitFrom = EmitFrom::Volume;
  Vec2 insideScale{0.5f};
  Vec2 outsideScale{1.5f};
  EmissionSchedule schedule;

  bool playing = false;
};

}  // namespace Quorvel::Widgets
