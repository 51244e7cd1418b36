#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class AudioSource;

// A playlist that runs by itself, and a plain source for sounds. Both play outside the mixer, so no switch of the
// settings mutes them. Its tracks are the clips of the tagged sound assets directly in "Musics".
namespace Quorvel::AudioManager {

struct MusicSource {
  float targetVolume = 1;
  Ref<AudioSource> source;
};

class Runner final : public Component {
 public:
  // Fades over to the tag's next track; the rotation goes on across runs.
  void Play(const std::string& tag, float volume, float fadeIn, float fadeOut);

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine WatchPlaylist();
};

void OnInitialize();  // a start-up hook

// All three are stored.
float MusicVolume();
void SetMusicVolume(float value);
float MusicVolumeFactor();
void SetMusicVolumeFactor(float value);
float SoundVolume();  // the listener's volume, which music ignores
void SetSoundVolume(float value);

// Does nothing for the current tag, which is "menu" to begin with.
void PlayMusic(const std::string& tag, float volume);
const MusicSource& CurrentSource();

void PlaySound(const Shared<AudioClip>& clip, float pitch);
void PlaySound(const std::vector<Shared<AudioClip>>& clips, float pitch);  // one of them, at random

}  // namespace Quorvel::AudioManager
