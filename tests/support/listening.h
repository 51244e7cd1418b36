#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

// For tests that hear the mix. Call `Audio::OpenLoopback` first.

// A sine of amplitude 0.5: as the content of a sound file, and as a clip.
std::string ToneFile(float hertz, float seconds);
Shared<AudioClip> Tone(float hertz, float seconds);

struct Recording {
  enum Side { kLeft, kRight };

  float Peak() const;
  float Loudness() const;                                // root mean square
  float Strength(float hertz, Side side = kLeft) const;  // the amplitude of that frequency
  float LargestStep() const;                             // between neighbouring samples: a click makes it large

  std::vector<float> samples;  // left and right in turn
};

// Runs frames of 1/60 s and records what sounds meanwhile.
Recording Listen(double seconds);
