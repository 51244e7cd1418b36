#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace Quorvel::Audio {
class AudioPlayerProfile;
}

namespace Varrow {

// Sounds each time its object is switched on, so that a clip can time a sound with an `active` track.
class SoundCue final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  Shared<Quorvel::Audio::AudioPlayerProfile> sound;
};

}  // namespace Varrow
