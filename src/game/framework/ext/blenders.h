#pragma once

#include "engine/core/math.h"

// Values that move towards a destination. Each `Update` takes one step, and answers whether there was one to take.
namespace Quorvel {

struct BlenderValue {
  void Setup(float init) { destination = current = init; }
  bool Update(float deltaTime);

  float speed = 0;  // the share of the gap that is closed per second
  float destination = 0;
  float current = 0;
};

struct BlenderVec2 {
  enum class BlendMode {
    Acceleration,  // `speed` is a share of the gap
    StaticSpeed    // `speed` is a distance
  };

  static const BlenderVec2 zero;
  static const BlenderVec2 one;

  BlenderVec2() = default;
  BlenderVec2(float x, float y, float speed, BlendMode mode)
      : speed(speed), destination(x, y), current(x, y), blendMode(mode) {}

  void Setup(float x, float y) { Setup({x, y}); }
  BlenderVec2 Setup(Vec2 init);
  bool Update(float deltaTime);

  float speed = 0;  // per second
  Vec2 destination;
  Vec2 current;
  BlendMode blendMode = BlendMode::Acceleration;
};

struct BlenderVec3 {
  static const BlenderVec3 zero;
  static const BlenderVec3 one;

  BlenderVec3() = default;
  BlenderVec3(float x, float y, float z, float speed) : speed(speed), value(x, y, z), current(x, y, z) {}

  void Setup(float x, float y, float z) { Setup({x, y, z}); }
  void Setup(Vec3 init) { value = current = init; }
  bool Update(float deltaTime);

  float speed = 0;  // the share of the gap per second; a step of more than the whole gap overshoots
  Vec3 value;       // the destination
  Vec3 current;
};

}  // namespace Quorvel
