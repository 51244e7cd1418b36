#pragma once

#include "game/framework/audio/audio_player.h"
#include "game/supplies/interval.h"

namespace Varrow {

using WeaponSound = Shared<Quorvel::Audio::AudioPlayerProfile>;

// Nothing for a sound that is not set.
inline void PlayWeaponSound(const WeaponSound& sound) { Quorvel::Audio::AudioPlayer::Play(sound); }

// Keeps a sound going by playing it again each time its clip has run through. Ticked on scaled time, it falls silent
// in a pause; once stopped, the clip that is playing runs out.
class SoundLoop {
 public:
  void Start(const WeaponSound& loop) {
    sound = loop;
    timer = {};
    PlayWeaponSound(sound);
  }
  void Stop() { sound = nullptr; }
  void Tick(float deltaTime) {
    if (sound && sound->clip && timer.Tick(deltaTime, sound->clip->Length())) PlayWeaponSound(sound);
  }
  bool Playing() const { return static_cast<bool>(sound); }

 private:
  WeaponSound sound;
  Interval timer;
};

}  // namespace Varrow
