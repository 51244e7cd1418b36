#pragma once

#include <vector>

// The sound of the whole game. Until an output is opened everything plays in silence, on the unscaled clock.
// Inside `Quorvel`, which has an `Audio` of its own, write `::Audio::`.
namespace Audio {

inline constexpr int kMaxVoices = 32;
inline constexpr int kMaxVoicesPerClip = 4;

// Scales every source that does not ignore it, from 0 to 1.
float ListenerVolume();
void SetListenerVolume(float volume);

// Holds every sound where it is, those started meanwhile too. They still count as playing.
bool Paused();
void SetPaused(bool paused);

int VoiceCount();

// For whoever runs the frames.
void RegisterTypes();
bool OpenDevice();  // false, with a line in the log, when the machine has none
void CloseOutput();
void Update();                      // once a frame, after the scripts
void SetSuspended(bool suspended);  // the application's pause: the device idles

// An output that plays only as far as it is rendered, so that a test can hear the mix.
inline constexpr int kLoopbackRate = 44100;
bool OpenLoopback();
std::vector<float> RenderLoopback(int frames);  // left and right in turn

}  // namespace Audio
