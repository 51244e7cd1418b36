#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class AudioMixerGroup;

// Plays clips, whatever the time scale. Its fields may change at any time, and hold for all that it is playing.
// Switching it or its object off stops it, and nothing starts while it is off.
class AudioSource final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;

  // Plays `clip` from its start, in place of what an earlier call began.
  void Play();
  // Plays a clip once, over whatever is playing. In a crowd of sounds it may be dropped or cut short.
  void PlayOneShot(const Shared<AudioClip>& shot, float shotVolume = 1);
  void Stop();             // one-shots too
  bool IsPlaying() const;  // one-shots too

  Shared<AudioClip> clip;
  Shared<AudioMixerGroup> output;  // none plays outside the mixer
  float volume = 1;                // 0 to 1
  float pitch = 1;                 // a factor of the speed
  bool loop = false;               // of `clip`; never of a one-shot
  bool ignoreListenerVolume = false;
  bool paused = false;  // what it plays holds where it is, silent, until this is cleared
  // A 3D source is panned, and fades linearly between these distances from the listener.
  bool is3D = false;
  float minDistance = 1;
  float maxDistance = 500;

 private:
  void OnDisable() override { Stop(); }
};

// Where 3D sources are heard from: the one enabled last, or the origin while there is none.
class AudioListener final : public Component {
 public:
  static Vec3 CurrentPosition();

 private:
  void OnEnable() override;
  void OnDisable() override;
};
