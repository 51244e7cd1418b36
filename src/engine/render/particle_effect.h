#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"

class Sprite;

// What an effect does once it has stopped emitting and its last particle, and those of the effects below it, are gone.
enum class StopAction { None, Deactivate, Destroy };

// Emits and draws sprites. Play, Stop and Clear reach the effects on its active descendants too.
// It has a random source of its own, so effects never change how a battle goes.
class ParticleEffect final : public Renderer {
 public:
  static constexpr int kExecutionOrder = 1000;  // after whatever moves things late

  struct Burst {
    void Describe(Fields& fields);

    float time = 0;
    int count = 0;
  };

  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;
  void Check(Problems& problems) const override;

  Rect Bounds() const override;

  void Play();  // one that is still emitting just goes on
  void Stop();  // the particles live out their time
  void Clear();
  void Emit(int count);

  bool IsPlaying() const { return playing; }  // until the last particle is gone
  int ParticleCount() const { return static_cast<int>(particles.size()); }
  float Duration() const { return duration; }
  // The drawings its particles may show.
  std::vector<Shared<Sprite>> Drawings() const { return sprites.empty() ? std::vector{sprite} : sprites; }

  // Where a value is a curve, these are read over the duration.
  MinMax lifetime = 0.5f;
  MinMax speed = 3.0f;
  MinMax size = 0.5f;  // the sprite's height
  MinMax rotation = 0.0f;
  MinMax spin = 0.0f;  // degrees a second
  MinMaxColor startColor = Color::White();
  float rate = 0;  // particles a second
  StopAction stopAction = StopAction::None;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float age;
    float lifetime;
    float size;
    float rotation;
    float spin;
    int sprite;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void Draw(Painter& painter, const View& view) const override;

  void Begin();
  void Advance(float delta);
  void EmitDue(float delta);
  bool AnyPlayingBelow() const;
  float Roll();
  Affine Space() const;
  const Sprite* SpriteOf(const Particle& particle) const;
  Rect RectOf(const Particle& particle, const Sprite& drawing) const;

  std::vector<Shared<Sprite>> sprites;
  Shared<Sprite> sprite;
  float duration = 0.1f;
  float delay = 0;
  bool loop = false;
  bool autoPlay = true;
  int burst = 0;
  std::vector<Burst> bursts;
  int maxParticles = 200;
  float radius = 0;
  bool fromEdge = false;
  Vec2 box;
  float direction = 90;
  float spread = 360;
  Vec2 gravity;
  float drag = 0;
  bool alignToMotion = false;
  bool worldSpace = false;
  Clock clock = Clock::Scaled;
  Curve sizeOverLife = Curve::Constant(1);
  Gradient colorOverLife;

  std::vector<Particle> particles;
  RandomGenerator random{0};
  bool playing = false;
  bool emitting = false;
  float elapsed = 0;  // in this round; negative during the delay
  float owed = 0;     // the part of a particle that the rate has built up
};
