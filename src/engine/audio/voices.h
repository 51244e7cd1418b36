#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"

// Everything that is playing, heard or not. Keeps a crowd of sounds within bounds, in number and in loudness.
class Voices {
 public:
  enum class Kind { SourceClip, OneShot };

  static Voices& All();

  void Start(AudioSource& source, const Shared<AudioClip>& clip, Kind kind, float volume);
  void Stop(const AudioSource& source, Kind kind);
  bool AnyOf(const AudioSource& source) const;
  int Count() const { return static_cast<int>(voices.size()); }

  // Without an output a voice ends by the clock, and with one when the device has played it.
  void Update(float seconds);
  AudioOutput* Output() const { return output.get(); }
  void SetOutput(std::unique_ptr<AudioOutput> next);

  float listenerVolume = 1;
  bool paused = false;

 private:
  struct Voice {
    float Remaining() const { return clip->Length() - position; }

    Ref<AudioSource> source;
    Shared<AudioClip> clip;
    Kind kind;
    float volume;
    float position = 0;  // seconds of the clip
    bool begun = false;
    std::unique_ptr<Playback> playback;
  };
  struct Fading {
    std::unique_ptr<Playback> playback;
    float secondsLeft;
  };

  bool MakeRoom(const AudioSource& source, const Shared<AudioClip>& clip, Kind kind, float volume);
  void End(Voice& voice);
  void UpdateCrowdGain(float seconds);
  float GainOf(const Voice& voice) const;
  bool Advance(Voice& voice, float seconds);

  std::unique_ptr<AudioOutput> output;
  std::vector<Voice> voices;  // oldest first
  std::vector<Fading> fading;
  float crowdGain = 1;
};
