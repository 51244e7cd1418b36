/*
 * Passes the game's audio calls on to the one `Voices` object, which holds the volume, the pause
 * and the output. The output is null until an open call succeeds, and again after a close;
 * suspending then does nothing and rendering gives no samples. `Update` moves the voices on by the
 * unscaled frame time.
 */
#include "engine/audio/audio.h"

#include "engine/assets/types.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/voices.h"
#include "engine/core/log.h"

namespace Audio {

float ListenerVolume() { return Voices::All().listenerVolume; }
void SetListenerVolume(float volume) { Voices::All().listenerVolume = Math::Clamp01(volume); }

bool Paused() { return Voices::All().paused; }

void SetPaused(bool paused) {
  Voices::All().paused = paused;
  Voices::All().Update(0);  // at once: whatever asked for the silence may be about to stop the frames
}

int VoiceCount() { return Voices::All().Count(); }

void RegisterTypes() {
  Types::RegisterFile<AudioClip>(".ogg");
  Types::Register<AudioMixer, AudioSource, AudioListener>();
}

bool OpenDevice() {
  // Without this the old output would stay in place until the new one had been opened.
  CloseOutput();
  Voices::All().SetOutput(AudioOutput::OpenDevice());
  if (!Voices::All().Output()) Log::Info("[Audio] No sound device; playing in silence");
  return Voices::All().Output() != nullptr;
}

void CloseOutput() { Voices::All().SetOutput(nullptr); }

void Update() { Voices::All().Update(Time::UnscaledDelta()); }

void SetSuspended(bool suspended) {
  if (AudioOutput* output = Voices::All().Output()) output->SetSuspended(suspended);
}

bool OpenLoopback() {
  CloseOutput();
  Voices::All().SetOutput(AudioOutput::OpenLoopback(kLoopbackRate));
  return Voices::All().Output() != nullptr;
}

std::vector<float> RenderLoopback(int frames) {
  AudioOutput* output = Voices::All().Output();
  return output ? output->Render(frames) : std::vector<float>();
}

}  // namespace Audio
