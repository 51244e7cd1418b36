/*
 * Routes each sound profile to the one source kept for its channel, and keeps volume and mute
 * settings per channel. OnInitialize creates the single instance and loads the mixer, then OnStart
 * builds a source for each channel, bound to the mixer group of the same name. The static methods
 * reach those sources through SourceOf. PlayMusic is the exception to a fixed source: it replaces
 * the music channel's entry with a new one for each track.
 */
#include "game/framework/audio/audio_player.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/random.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "game/framework/audio/music_fades.h"

namespace Quorvel::Audio {

namespace {

constexpr float kOldMusicGrace = 0.2f;  // seconds that its source outlives its fade

bool HasClip(const Shared<AudioPlayerProfile>& profile) { return profile && profile->clip; }

// The enumerator's name is part of both the mixer parameter and the settings keys: Music gives
// "MusicVolume", "AudioPlayer_MusicVolume" and "AudioPlayer_MuteMusic". Renaming an enumerator
// therefore loses its stored values.
std::string VolumeParameter(AudioChannel channel) { return EnumName(channel) + "Volume"; }
std::string VolumeKey(AudioChannel channel) { return "AudioPlayer_" + VolumeParameter(channel); }
std::string MuteKey(AudioChannel channel) { return "AudioPlayer_Mute" + EnumName(channel); }

}  // namespace

void AudioPlayer::OnInitialize() {
  instance = Node::Create("AudioPlayer")->Add<AudioPlayer>();
  instance->mixer = Assets::Load<AudioMixer>("Configs/AudioMixer");
}

void AudioPlayer::OnStart() {
  for (int index = 0; index < static_cast<int>(Channel::Count); ++index) {
    // CreateChannel throws when the mixer lacks the group, so each channel is guarded separately.
    Guarded([&] { CreateChannel(static_cast<Channel>(index)); });
  }
}

void AudioPlayer::CreateChannel(Channel channel) {
  // Looked up before the node is created, so a missing group leaves no stray node behind.
  const Shared<AudioMixerGroup> group = GetMixer(channel);
  const Ref<AudioSource> source = Node::Create("AudioSource2D_" + EnumName(channel), GetNode())->Add<AudioSource>();
  source->output = group;
  audioSources[channel] = source;
}

Ref<AudioSource> AudioPlayer::SourceOf(Channel channel) {
  // Lets a call that comes before OnStart find its source; after that, only a channel whose
  // creation failed has none, and it throws.
  instance->EnsureStarted();
  const auto found = instance->audioSources.find(channel);
  if (found == instance->audioSources.end()) throw std::out_of_range("No source for the channel " + EnumName(channel));
  return found->second;
}

void AudioPlayer::Play(const Shared<AudioPlayerProfile>& profile, std::optional<float> pitch,
                       std::optional<float> volume) {
  if (HasClip(profile)) PlaySound(profile, pitch, volume);
}

void AudioPlayer::PlaySound(const Shared<AudioPlayerProfile>& profile, std::optional<float> pitch,
                            std::optional<float> volume) {
  const Ref<AudioSource> source = SourceOf(profile->channel);
  // An explicit 0 counts as given, because the test is on the optional and not on its value. Pitch
  // belongs to the shared source, but volume goes with this one shot.
  source->pitch = pitch ? *pitch : CalculateMinMaxValue(profile->pitch);
  source->PlayOneShot(profile->clip, volume ? *volume : CalculateMinMaxValue(profile->volume));
}

void AudioPlayer::PlayWithRandomPitch(const Shared<AudioPlayerProfile>& profile, float lowestPitch,
                                      float highestPitch) {
  PlaySound(profile, Random::Looks::Range(lowestPitch, highestPitch));
}

void AudioPlayer::PlayRandom(const std::vector<Shared<AudioPlayerProfile>>& profiles) {
  // Going through Play means a null or clipless entry is silently skipped.
  if (!profiles.empty()) Play(profiles[Random::Looks::Range(0, static_cast<int>(profiles.size()))]);
}

void AudioPlayer::Stop(const Shared<AudioPlayerProfile>& profile) {
  if (HasClip(profile)) StopSound(profile->channel);
}

void AudioPlayer::StopSound(Channel channel) { SourceOf(channel)->Stop(); }

void AudioPlayer::PlayMusic(const Shared<AudioPlayerProfile>& profile, float fadeIn, float fadeOut) {
  if (!HasClip(profile)) return;
  const Ref<AudioSource> old = SourceOf(Channel::Music);
  // A fade-in still running would push against the fade-out on the same source.
  instance->musicFadeIn.Stop();
  instance->Run(FadeOut(old, fadeOut));
  // With a fadeOut of 1, the old source is removed after 1.2 seconds.
  old->Remove(fadeOut + kOldMusicGrace);

  // The source already plays here, but at volume 0, so its output, pitch and loop can be set
  // without being heard.
  const Ref<AudioSource> source = StartSilentMusic(*old->GetNode(), profile->clip);
  source->output = GetMixer(Channel::Music);
  source->pitch = CalculateMinMaxValue(profile->pitch);
  source->loop = profile->isLoop;
  // From here on SourceOf(Channel::Music) finds the new track, and StopSound no longer reaches the
  // one fading out.
  instance->audioSources[Channel::Music] = source;
  instance->musicFadeIn = instance->Run(FadeIn(source, CalculateMinMaxValue(profile->volume), fadeIn));
}

bool AudioPlayer::IsMute(Channel channel) { return Settings::GetInt(MuteKey(channel)) == 1; }

void AudioPlayer::SetMute(Channel channel, bool mute) {
  // This overwrites the stored volume too, so the level from before muting is not kept.
  SetVolume(channel, mute ? 0 : 1);
  Settings::SetInt(MuteKey(channel), mute ? 1 : 0);
}

float AudioPlayer::GetVolume(Channel channel) { return Settings::GetFloat(VolumeKey(channel)); }

void AudioPlayer::SetVolume(Channel channel, float value) {
  Settings::SetFloat(VolumeKey(channel), value);
  // Linear in decibels: 1 gives 0 dB, 0.5 gives -40 and 0 gives -80. The value is not clamped
  // here.
  instance->mixer->SetParameter(VolumeParameter(channel), value * 80 - 80);
}

Shared<AudioMixerGroup> AudioPlayer::GetMixer(Channel channel) {
  Shared<AudioMixerGroup> group = instance->mixer->FindGroup(EnumName(channel));
  if (!group) throw std::out_of_range("The audio mixer has no group " + EnumName(channel));
  return group;
}

void AudioPlayer::TransitionTo(const std::string& snapshot, float seconds) {
  // An unknown snapshot is logged rather than thrown, unlike a missing group.
  if (!instance->mixer->TransitionTo(snapshot, seconds)) {
    Log::Error("{}: PlayMusic: AudioMixerSnapshot is null!", instance->GetNode()->Name());
  }
}

float AudioPlayer::CalculateMinMaxValue(const MinMax& range) {
  // Only TwoConstants draws a random value; any other mode yields max.
  return range.mode == MinMaxMode::TwoConstants ? Random::Looks::Range(range.min, range.max) : range.max;
}

}  // namespace Quorvel::Audio
