/*
 * Lists the fields of a sound profile and checks the ranges that playback draws from.
 */
#include "game/framework/audio/audio_player_profile.h"

#include "engine/assets/fields.h"
#include "engine/assets/problems.h"

namespace Quorvel::Audio {

void AudioPlayerProfile::Describe(Fields& fields) {
  fields("clip", clip);
  fields("channel", channel);
  fields("volume", volume);
  fields("pitch", pitch);
  fields("isLoop", isLoop);
}

void AudioPlayerProfile::Check(Problems& problems) const {
  // Count only marks the end of the enumeration, and AudioPlayer creates no source for it.
  problems.At("channel").Require(channel != AudioChannel::Count, "Count is no channel");
  // The lower end may be 0 but the upper may not: 0 to 0.5 passes, 0 to 0 fails.
  problems.At("volume").Require(volume.min >= 0 && volume.min <= volume.max && volume.max > 0 && volume.max <= 1,
                                "must be a number or a rising range, up to 1");
  problems.At("pitch").Require(pitch.min > 0 && pitch.min <= pitch.max, "must be a number or a rising range, above 0");
}

}  // namespace Quorvel::Audio
