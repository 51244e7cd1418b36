#pragma once

#include "engine/scene/component.h"
#include "game/framework/audio/audio_player_profile.h"

class AudioSource;

namespace Quorvel::Audio {

// Plays a sound on a source of its own object.
class PlaySound : public Component {
 public:
  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;

  void Play() { PlayCustom(audioPlayerProfile); }
  virtual void PlayCustom(const Shared<AudioPlayerProfile>& profile);
  void Stop();

  // The authored source, else one on this object, else a new one.
  Ref<AudioSource> Source();

  bool is3D = false;
  bool playOnStart = false;
  Shared<AudioPlayerProfile> audioPlayerProfile;

 protected:
  void OnStart() override;
  bool RequireProfile(const Shared<AudioPlayerProfile>& profile) const;  // logs a missing one
  void Prepare(AudioSource& source, const AudioPlayerProfile& profile, AudioChannel channel) const;

  Ref<AudioSource> audioSource;
};

// Plays music, fading over from what it played before.
class PlayMusic final : public PlaySound {
 public:
  void Describe(Fields& fields) override;
  void PlayCustom(const Shared<AudioPlayerProfile>& profile) override;

  float fadeInTime = 0.5f;  // seconds of scaled time
  float fadeOutTime = 0.5f;

 private:
  RoutineHandle fadeIn;
};

}  // namespace Quorvel::Audio
