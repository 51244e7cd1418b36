#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/framework/audio/audio_player_profile.h"

class AudioMixer;
class AudioMixerGroup;
class AudioSource;

namespace Quorvel::Audio {

// Plays the game's sounds, on one source for each channel of the mixer, and stores the channels' volumes.
class AudioPlayer final : public Component {
 public:
  using Channel = AudioChannel;

  // A start-up hook. The channels can play from the first frame on.
  static void OnInitialize();
  static inline Ref<AudioPlayer> instance;

  // Once, over whatever the channel is playing, which takes the new pitch too. What is not given is drawn from the
  // profile. Does nothing without a profile or a clip.
  static void Play(const Shared<AudioPlayerProfile>& profile, std::optional<float> pitch = {},
                   std::optional<float> volume = {});
  // These two need a profile.
  static void PlaySound(const Shared<AudioPlayerProfile>& profile, std::optional<float> pitch = {},
                        std::optional<float> volume = {});
  static void PlayWithRandomPitch(const Shared<AudioPlayerProfile>& profile, float lowestPitch, float highestPitch);
  static void PlayRandom(const std::vector<Shared<AudioPlayerProfile>>& profiles);

  // Both stop everything on the channel.
  static void Stop(const Shared<AudioPlayerProfile>& profile);
  static void StopSound(Channel channel);

  // Cross-fades the music channel, in seconds of scaled time.
  static void PlayMusic(const Shared<AudioPlayerProfile>& profile, float fadeIn, float fadeOut);

  static bool IsMute(Channel channel);
  static void SetMute(Channel channel, bool mute);      // unmuting sets the full volume
  static float GetVolume(Channel channel);              // as stored: 0 until it is first set
  static void SetVolume(Channel channel, float value);  // 0 to 1, for -80 to 0 dB

  static Shared<AudioMixerGroup> GetMixer(Channel channel);
  static void TransitionTo(const std::string& snapshot, float seconds);

  static float CalculateMinMaxValue(const MinMax& range);

  Shared<AudioMixer> mixer;
  std::map<Channel, Ref<AudioSource>> audioSources;

 private:
  void OnStart() override;
  void CreateChannel(Channel channel);
  static Ref<AudioSource> SourceOf(Channel channel);

  RoutineHandle musicFadeIn;
};

}  // namespace Quorvel::Audio
