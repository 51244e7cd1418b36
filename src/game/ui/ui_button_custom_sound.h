#pragma once

#include "engine/scene/component.h"
#include "game/framework/audio/audio_player_profile.h"

namespace Varrow {

// Sounds at every click of the button on its object; without a button it removes itself. The sound outlives a button
// that the click destroys.
class UiButtonCustomSound final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;

  Shared<Quorvel::Audio::AudioPlayerProfile> tapSound;
};

}  // namespace Varrow
