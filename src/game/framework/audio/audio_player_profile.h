#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/curve.h"

namespace Quorvel::Audio {

// Each is named after its group in the mixer.
enum class AudioChannel {
  Master,
  Sound,
  VFX,
  UI,
  Music,
  Ambient,
  Narrator,
  Weapons,
  AS_Attack,
  AS_Assist,
  AS_Shield,
  GP_Probs,
  Count
};

// A sound as the game refers to it: a clip, and how to play it. The shipped ones are under "Sounds/".
class AudioPlayerProfile final : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  Shared<AudioClip> clip;
  AudioChannel channel = AudioChannel::Master;
  MinMax volume = 1.0f;
  MinMax pitch = 1.0f;
  bool isLoop = false;  // for music and for `PlaySound` components; a one-shot never loops
};

}  // namespace Quorvel::Audio
