#pragma once

#include "engine/scene/component.h"
#include "game/framework/audio/audio_player_profile.h"

namespace Varrow {

// Plays the shared tap sound at every click of the button on its object; without a button it removes itself. The sound
// outlives a button that the click destroys.
class UiButtonSound : public Component {
 protected:
  using Sound = Shared<Quorvel::Audio::AudioPlayerProfile>;

 private:
  void OnStart() override;
  virtual Sound TapSound() const;
};

// The same with a sound of its own.
class UiButtonCustomSound final : public UiButtonSound {
 public:
  void Describe(Fields& fields) override;

 private:
  Sound TapSound() const override { return tapSound; }

  Sound tapSound;
};

}  // namespace Varrow
