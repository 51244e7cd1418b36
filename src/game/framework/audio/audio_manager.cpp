/*
 * Keeps music of one tag going and plays plain sounds through a shared source. OnInitialize
 * creates the runner, which looks at the music every few seconds and starts the tag's next track
 * once nothing is playing. PlayMusic switches the tag and uses the same Runner::Play, so it needs
 * the runner to exist. The volumes live in the settings, and a change to a music volume reaches
 * the playing source at once.
 */
#include "game/framework/audio/audio_manager.h"

#include <limits>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "game/framework/audio/audio_player_profile.h"
#include "game/framework/audio/music_fades.h"

namespace Quorvel::AudioManager {

namespace {

constexpr std::string_view kMusicVolumeKey = "AudioManager.MusicVolume";
constexpr std::string_view kMusicVolumeFactorKey = "AudioManager.MusicVolumeFactor";
constexpr std::string_view kSoundVolumeKey = "AudioManager.SoundVolume";
constexpr float kFadeSeconds = 1;
constexpr float kWatchSeconds = 5;

// currentTag and currentVolume hold the last request, while currentSource is what plays now and is
// null until the first track starts.
struct State {
  Ref<Runner> runner;
  Ref<AudioSource> soundSource;
  MusicSource currentSource;
  RoutineHandle fadeIn;
  std::string currentTag = "menu";
  float currentVolume = 1;
};

// Allocated once and never deleted, so the state outlives the destruction of static objects at
// exit.
State& Current() {
  static State& state = *new State;
  return state;
}

// The three factors multiply: a track at 0.5 with stored values of 0.8 and 0.5 plays at 0.2.
float FullMusicVolume() { return Current().currentSource.targetVolume * MusicVolume() * MusicVolumeFactor(); }

void ApplyMusicVolume() {
  const Ref<AudioSource> source = Current().currentSource.source;
  if (!source) return;
  Current().fadeIn.Stop();  // it would go on to the former volume
  source->volume = FullMusicVolume();
}

Shared<AudioClip> NextTrack(const std::string& tag) {
  std::vector<std::string> paths;
  for (const Assets::IndexEntry& file : Assets::Index()) {
    if (file.folder == "Musics/" && std::ranges::count(file.tags, tag) > 0) paths.push_back(file.path);
  }
  if (paths.empty()) return nullptr;

  const std::string counterKey = "AudioManager.MusicIndex." + tag;
  const int counter = Settings::GetInt(counterKey);
  // The counter is stored before the load, so a track that fails to load is passed over next time.
  // With 3 paths, a counter of 4 picks index 1 and stores 5; at the largest int it restarts from 0
  // instead of overflowing.
  Settings::SetInt(counterKey, counter < std::numeric_limits<int>::max() ? counter + 1 : 0);
  const auto track =
      Assets::Load<Audio::AudioPlayerProfile>(paths[Math::Modulo(counter, static_cast<int>(paths.size()))]);
  return track ? track->clip : nullptr;
}

}  // namespace

void Runner::OnCreate() {
  ::Audio::SetListenerVolume(SoundVolume());
  Current().soundSource = GetNode()->Add<AudioSource>();
}

void Runner::OnStart() { Run(WatchPlaylist()); }

Routine Runner::WatchPlaylist() {
  const State& state = Current();
  while (true) {
    // The wait comes first, so without a PlayMusic call the opening track starts only after this
    // delay.
    co_await RealSeconds(kWatchSeconds);
    const Ref<AudioSource> music = state.currentSource.source;
    if (!music || !music->IsPlaying()) Play(state.currentTag, state.currentVolume, kFadeSeconds, kFadeSeconds);
  }
}

void Runner::Play(const std::string& tag, float volume, float fadeIn, float fadeOut) {
  const Shared<AudioClip> clip = NextTrack(tag);
  if (!clip) return;
  State& state = Current();
  // The old fade-in must end before the same source fades out. The fade-out holds its own
  // reference, so replacing currentSource below does not disturb it.
  state.fadeIn.Stop();
  Run(Audio::FadeOutAndRemove(state.currentSource.source, fadeOut));
  state.currentSource = {volume, Audio::StartSilentMusic(*GetNode(), clip)};
  // FullMusicVolume reads targetVolume from currentSource, so the new source has to be stored
  // before this line.
  state.fadeIn = Run(Audio::FadeIn(state.currentSource.source, FullMusicVolume(), fadeIn));
}

void OnInitialize() { Current().runner = Node::Create("AudioManager")->Add<Runner>(); }

float MusicVolume() { return Settings::GetFloat(kMusicVolumeKey, 1); }
float MusicVolumeFactor() { return Settings::GetFloat(kMusicVolumeFactorKey, 1); }
float SoundVolume() { return Settings::GetFloat(kSoundVolumeKey, 1); }

void SetMusicVolume(float value) {
  Settings::SetFloat(kMusicVolumeKey, value);
  ApplyMusicVolume();
}

void SetMusicVolumeFactor(float value) {
  Settings::SetFloat(kMusicVolumeFactorKey, value);
  ApplyMusicVolume();
}

void SetSoundVolume(float value) {
  Settings::SetFloat(kSoundVolumeKey, value);
  ::Audio::SetListenerVolume(value);
}

void PlayMusic(const std::string& tag, float volume) {
  State& state = Current();
  if (tag == state.currentTag) return;
  state.currentTag = tag;
  state.currentVolume = volume;
  state.runner->Play(tag, volume, kFadeSeconds, kFadeSeconds);
}

const MusicSource& CurrentSource() { return Current().currentSource; }

void PlaySound(const Shared<AudioClip>& clip, float pitch) {
  if (!clip) return;
  Current().soundSource->PlayOneShot(clip);
  Current().soundSource->pitch = pitch;
}

void PlaySound(const std::vector<Shared<AudioClip>>& clips, float pitch) {
  // A null entry that gets picked is dropped by the overload above.
  if (!clips.empty()) PlaySound(clips[Random::Looks::Range(0, 100) % clips.size()], pitch);
}

}  // namespace Quorvel::AudioManager
