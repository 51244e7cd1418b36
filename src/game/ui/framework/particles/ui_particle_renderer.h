#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/methods.h"
#include "game/ui/framework/particles/particle_graphic.h"

namespace Quorvel::Widgets {

// Moves and draws the particles that it is handed, by curves over their life. Points are in its own local space.
class UiParticleRenderer final : public ParticleGraphic {
 public:
  enum class MovementMode { Free = 0, GotoEnd = 1 };

  struct Particle {
    float lifetime = 0;
    float age = 0;  // from 0 to 1
    float size = 1;
    float roation = 0;  // radians
    Color color;
    Vec2 startPoint{0};
    Vec2 endPoint{0};
    Vec2 startSpeed{0};
    Vec2 position{0};  // where it would be without an end point
    Vec2 velocity{0};  // smoothed, for the wobble
    Vec4 noise{0};     // picks between the bounds of size, turn, colour and motion
    MovementMode movementMode = MovementMode::Free;
  };

  void Describe(Fields& fields) override;

  void Add(float lifetime, float size, float rotation, Color color, Vec2 start, Vec2 velocity);
  // This one is drawn towards `end` as far as `destinationFactor` says.
  void Add(float lifetime, float size, float rotation, Color color, Vec2 start, Vec2 velocity, Vec3 end);
  void Clear();  // raises nothing
  const std::vector<Particle>& Particles() const { return particles; }

  BindableEvent<> OnParticleDead;
  BindableEvent<> OnFinished;  // after the last one's OnParticleDead

 private:
  void OnUpdate() override;
  void BuildPieces(std::vector<Piece>& list) override;
  Vec2 Move(Particle& particle) const;

  MinMaxColor colorOverLife;
  MinMax sizeOverLife = 1.0f;
  MinMax rotateOverLife = 0.0f;  // degrees
  MinMax velocityOverLife = 1.0f;
  MinMax windOverLife = 0.0f;     // to the right, in tens of units a second
  MinMax gravityOverLife = 0.0f;  // upwards, likewise
  MinMax noiseAmplitude = 0.0f;
  MinMax noiseFrequency = 0.0f;
  MinMax destinationFactor = 0.0f;

  std::vector<Particle> particles;
};

}  // namespace Quorvel::Widgets
