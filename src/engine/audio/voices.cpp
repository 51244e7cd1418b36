#include "engine/audio/voices.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace {

// Copies of a clip that start this close together would only add up to one louder sound.
constexpr float kSameMoment = 0.03f;  // seconds
// All one-shots together get the power of this many at full volume; more of them share it.
constexpr float kCrowdPower = 1.5f;
constexpr float kCrowdRecovery = 2;  // gain per second
constexpr float kFadeSeconds = 0.05f;
constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 8;

// Unlike Math::Clamp, gives the lower bound for NaN, which the device refuses and the clock would never get past.
float Within(float value, float low, float high) { return value > low ? std::min(value, high) : low; }

}  // namespace

Voices& Voices::All() {
  static Voices& all = *new Voices;
  return all;
}

void Voices::Start(AudioSource& source, const Shared<AudioClip>& clip, Kind kind, float volume) {
  if (!clip || clip->Length() <= 0 || !source.ActiveAndEnabled()) return;
  if (MakeRoom(source, clip, kind, volume)) voices.push_back({&source, clip, kind, volume});
}

// False when the new sound is not to have a voice of its own.
bool Voices::MakeRoom(const AudioSource& source, const Shared<AudioClip>& clip, Kind kind, float volume) {
  auto victim = voices.end();
  if (kind == Kind::OneShot) {
    const auto isCopy = [&](const Voice& voice) { return voice.kind == Kind::OneShot && voice.clip == clip; };
    for (Voice& voice : voices) {
      if (isCopy(voice) && voice.source == &source && voice.position < kSameMoment) {
        voice.volume = std::max(voice.volume, volume);
        return false;
      }
    }
    if (std::ranges::count_if(voices, isCopy) >= Audio::kMaxVoicesPerClip)
      victim = std::ranges::find_if(voices, isCopy);
  }
  if (victim == voices.end() && Count() >= Audio::kMaxVoices) {
    // The one-shot with least left to say goes first, so hits never push out a jingle or the music.
    victim = std::ranges::min_element(voices, {}, [&](const Voice& voice) {
      return voice.kind == Kind::OneShot ? std::pair(0, voice.Remaining()) : std::pair(1, GainOf(voice));
    });
    if (kind == Kind::OneShot && victim->kind != Kind::OneShot) return false;
  }
  if (victim != voices.end()) {
    End(*victim);
    voices.erase(victim);
  }
  return true;
}

void Voices::Stop(const AudioSource& source, Kind kind) {
  const auto matches = [&](const Voice& voice) { return voice.source == &source && voice.kind == kind; };
  for (Voice& voice : voices) {
    if (matches(voice)) End(voice);
  }
  std::erase_if(voices, matches);
}

bool Voices::AnyOf(const AudioSource& source) const {
  return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == &source; });
}

void Voices::End(Voice& voice) {
  if (!voice.playback) return;
  voice.playback->Mute();
  fading.push_back({std::move(voice.playback), kFadeSeconds});
}

void Voices::SetOutput(std::unique_ptr<AudioOutput> next) {
  for (Voice& voice : voices) voice.playback.reset();
  fading.clear();
  output = std::move(next);
}

void Voices::Update(float seconds) {
  if (output && !output->Connected()) {
    Log::Info("[Audio] The sound device is gone; playing on in silence");
    SetOutput(nullptr);
  }
  std::erase_if(fading, [](const Fading& old) { return old.secondsLeft <= 0; });
  for (Fading& old : fading) old.secondsLeft -= seconds;

  UpdateCrowdGain(seconds);
  for (auto voice = voices.begin(); voice != voices.end();) {
    voice = Advance(*voice, seconds) ? voice + 1 : voices.erase(voice);
  }
}

void Voices::UpdateCrowdGain(float seconds) {
  float power = 0;
  for (const Voice& voice : voices) {
    const float gain = voice.kind == Kind::OneShot ? GainOf(voice) : 0;
    power += gain * gain;
  }
  const float allowed = power > kCrowdPower ? std::sqrt(kCrowdPower / power) : 1;
  crowdGain = std::min(allowed, crowdGain + kCrowdRecovery * seconds);
}

float Voices::GainOf(const Voice& voice) const {
  const AudioSource& source = *voice.source;
  float gain = Within(source.volume, 0, 1) * Within(voice.volume, 0, 1);
  if (source.output) gain *= source.output->Gain();
  if (!source.ignoreListenerVolume) gain *= Within(listenerVolume, 0, 1);
  if (source.is3D) {
    const float distance = glm::distance(source.Position(), AudioListener::CurrentPosition());
    gain *= Within(1 - Math::InverseLerp(source.minDistance, source.maxDistance, distance), 0, 1);
  }
  return gain;
}

// False once the voice is over.
bool Voices::Advance(Voice& voice, float seconds) {
  const AudioSource& source = *voice.source;
  const bool held = paused || source.paused;
  Playback::Settings settings{.pitch = Within(source.pitch, kLowestPitch, kHighestPitch),
                              .loop = source.loop && voice.kind == Kind::SourceClip,
                              .paused = held};
  // The time that this frame stands for passed before a new voice began.
  if (std::exchange(voice.begun, true) && !held) voice.position += seconds * settings.pitch;
  if (settings.loop) voice.position = std::fmod(voice.position, voice.clip->Length());
  if (!output) return voice.Remaining() > 0;

  settings.gain = GainOf(voice) * (voice.kind == Kind::OneShot ? crowdGain : 1);
  if (source.is3D) settings.offset = source.Position() - AudioListener::CurrentPosition();
  if (!voice.playback) voice.playback = std::make_unique<Playback>(*output, voice.clip);
  return voice.playback->Update(settings);
}
