/*
 * Reads clips and their tracks from fields, checks that sprites and their times fit together, and
 * gives a clip without a length of its own the length of its longest track. A track ends at its
 * last sprite time, its last colour stop or the end of a curve that changes, whichever comes last.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"

namespace {

// A curve written as one number has keys too, but says nothing about time.
bool Changes(const Curve& curve) {
  // Looks for two neighbouring keys that differ: 1, 1, 0 changes, while 1, 1 and a single key do
  // not.
  return std::ranges::adjacent_find(curve.Keys(), std::not_equal_to(), &Curve::Key::value) != curve.Keys().end();
}

}  // namespace

void AnimationTrack::Describe(Fields& fields) {
  fields("x", x);
  fields("y", y);
  fields("angle", angle);
  fields("scale", scale);
  fields("scaleX", scaleX);
  fields("scaleY", scaleY);
  fields("color", color);
  fields("alpha", alpha);
  fields("fill", fill);
  fields("active", active);
  fields("sprites", sprites);
  fields("spriteTimes", spriteTimes);
}

void AnimationTrack::Check(Problems& problems) const {
  const bool fitting = spriteTimes.size() == sprites.size() && std::ranges::is_sorted(spriteTimes);
  problems.At("spriteTimes").Require(spriteTimes.empty() || fitting, "one time for each sprite, in rising order");
}

// With an x that moves until 0.4, an alpha that stays at 1 until 2 and sprite times 0 and 0.6, the
// end is 0.6.
float AnimationTrack::EndTime() const {
  float end = spriteTimes.empty() ? 0 : spriteTimes.back();
  for (const std::optional<Curve>* curve : {&x, &y, &angle, &scale, &scaleX, &scaleY, &alpha, &fill, &active}) {
    if (*curve && Changes(**curve)) end = std::max(end, (*curve)->EndTime());
  }
  return color && !color->Stops().empty() ? std::max(end, color->Stops().back().time) : end;
}

void AnimationClip::Describe(Fields& fields) {
  fields("length", length).AtLeast(0);
  fields("loop", loop);
  fields("tracks", tracks);
}

void AnimationClip::Check(Problems& problems) const {
  const bool flips = std::ranges::any_of(tracks, [](const auto& entry) { return entry.second.sprites.size() > 1; });
  problems.Require(length > 0 || !flips, "a clip of several sprites needs a length");
}

// An authored length stands, even if keys come after it. If nothing changes over time it stays 0,
// and ClipDriver then neither wraps the clip nor waits for it.
void AnimationClip::OnLoaded() {
  if (length > 0) return;
  for (const auto& [path, track] : tracks) length = std::max(length, track.EndTime());
}
