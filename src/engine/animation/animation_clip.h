#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/curve.h"

class Sprite;

// What a clip does to one object. Times are seconds; what is left out is left alone.
struct AnimationTrack {
  void Describe(Fields& fields);
  void Check(Problems& problems) const;

  float EndTime() const;

  // Added to the object's resting placement, so that one clip suits many objects.
  std::optional<Curve> x;
  std::optional<Curve> y;
  std::optional<Curve> angle;
  // Factors of its resting scale.
  std::optional<Curve> scale;
  std::optional<Curve> scaleX;
  std::optional<Curve> scaleY;

  std::optional<Gradient> color;
  std::optional<Curve> alpha;
  std::optional<Curve> fill;
  std::optional<Curve> active;  // each key holds until the next; 0 is off
  std::vector<Shared<Sprite>> sprites;
  std::vector<float> spriteTimes;  // when each comes; without them they share the clip evenly
};

// Keyframes for an object and its descendants. docs/animation.md shows how one is written.
class AnimationClip final : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  void OnLoaded() override;

  float Length() const { return length; }  // seconds, of one round
  bool Loops() const { return loop; }
  const std::map<std::string, AnimationTrack>& Tracks() const { return tracks; }  // by path from the player's object

 private:
  float length = 0;  // up to the last key, unless it is authored
  bool loop = false;
  std::map<std::string, AnimationTrack> tracks;
};
