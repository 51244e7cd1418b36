#pragma once

#include <optional>

#include "engine/canvas/layout_rect.h"
#include "engine/core/curve.h"
#include "game/ui/framework/particles/emission_schedule.h"
#include "game/ui/framework/particles/emit_from.h"

namespace Quorvel::Widgets {

class UiParticleRenderer;

// Feeds a renderer from a shape in its own rectangle, on unscaled time. Its curves run over the seconds of play.
class UiParticleEmitter final : public UiComponent {
 public:
  enum class EmitShape { Rectangle = 0, Circle = 1 };

  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;  // "Play" and "Stop"

  void Play();
  void Play(Vec3 end);  // sends the particles to that point of the renderer
  void Stop(bool clearAll);
  bool IsPlaying() const { return playing; }
  void SetIsPlaying(bool value);  // true restarts

 private:
  struct OverrideDirection {
    void Describe(Fields& fields);

    bool active = false;
    MinMax x{-1.0f, 1.0f};
    MinMax y{-1.0f, 1.0f};
  };

  void OnStart() override;
  void OnUpdate() override;
  void Emit();

  Ref<UiParticleRenderer> particleRenderer;  // on its object or below, unless authored
  bool playOnAwake = true;
  float duration = 5;
  bool loop = true;
  MinMax startLifetime = 2.0f;
  MinMaxColor startColor;
  MinMax startSize = 1.0f;
  MinMax startRotation = 0.0f;  // radians
  MinMax startSpeed = 50.0f;
  EmissionSchedule schedule;
  EmitShape emitShape = EmitShape::Rectangle;
  Vec4 emitShapeRect{0, 0, 1, 1};  // its centre, then its size as shares of the rectangle
  Vec3 emitShapeCircle{0, 0, 1};   // its centre, then its diameter likewise
  EmitFrom emitFrom = EmitFrom::Volume;
  OverrideDirection overrideDirection;  // outwards from the shape's centre, unless active

  bool playing = false;
  std::optional<Vec3> endPoint;
};

}  // namespace Quorvel::Widgets
