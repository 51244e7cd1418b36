#pragma once

#include <vector>

#include "engine/animation/animated_part.h"
#include "engine/animation/animation_clip.h"

// Base of the components that play clips on their object and its descendants. They are stepped once a frame, after the
// late updates, while they are enabled.
class ClipDriver : public Component {
 public:
  void Describe(Fields& fields) override;

  Clock GetClock() const { return clock; }
  void SetClock(Clock value) { clock = value; }

  // For whoever runs the frames.
  static void AdvanceAll();

 protected:
  void OnEnable() override;

  virtual void Advance(float delta) = 0;

  // It shows from the next Run on. Without a clip, all goes back to rest.
  void Begin(Shared<AnimationClip> next, float fadeSeconds);
  // Moves on and poses the objects.
  void Run(float delta, float speed = 1);
  void Seek(float seconds) { time = seconds; }
  float Elapsed() const { return static_cast<float>(time); }
  bool PlayedThrough() const;  // at least once, if it loops

  // Reports the tracks that find nothing to work on.
  void CheckClip(const AnimationClip& checked, const Problems& problems) const;

 private:
  void Bind();

  Clock clock = Clock::Scaled;
  Shared<AnimationClip> clip;
  std::vector<AnimatedPart> parts;
  double time = 0;
  float fadeLength = 0;
  float fadeTime = 0;
  bool bound = true;  // the parts follow `clip`
  bool listed = false;
};
