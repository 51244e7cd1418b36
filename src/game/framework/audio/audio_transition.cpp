/*
 * Exposes two snapshot changes by name, both forwarded to AudioPlayer::TransitionTo: one takes the
 * authored timeToReach, the other takes 0 seconds. AudioPlayer's instance must exist by the time
 * either is called.
 */
#include "game/framework/audio/audio_transition.h"

#include "engine/scene/scene.h"
#include "game/framework/audio/audio_player.h"

namespace Quorvel::Audio {

void AudioTransition::Describe(Fields& fields) { fields("timeToReach", timeToReach).AtLeast(0); }

void AudioTransition::Expose(Methods& methods) {
  // The handlers capture this, so they are usable only while the component lives.
  methods("TransitionTo", [this](const std::string& snapshot) { TransitionTo(snapshot); });
  methods("TransitionToImmediate", [this](const std::string& snapshot) { TransitionToImmediate(snapshot); });
}

void AudioTransition::TransitionTo(const std::string& snapshot) const {
  AudioPlayer::TransitionTo(snapshot, timeToReach);
}
void AudioTransition::TransitionToImmediate(const std::string& snapshot) const {
  AudioPlayer::TransitionTo(snapshot, 0);
}

}  // namespace Quorvel::Audio
