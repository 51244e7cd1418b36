/*
 * Ties a button's feedback to a tap sound: `OnStart` subscribes, and each feedback asks the
 * virtual `TapSound` anew, so a subclass changes the sound without touching the subscription.
 */
#include "game/ui/buttons/ui_button_sound.h"

#include "engine/assets/fields.h"
#include "engine/canvas/button.h"
#include "game/data/factory.h"
#include "game/framework/audio/audio_player.h"

namespace Varrow {

void UiButtonSound::OnStart() {
  const Ref<Button> button = Get<Button>();
  if (!button) return Remove();
  button->onFeedback.Subscribe(this, [this] { Quorvel::Audio::AudioPlayer::Play(TapSound()); });
}

UiButtonSound::Sound UiButtonSound::TapSound() const { return Factory::Sounds().buttonTap; }

void UiButtonCustomSound::Describe(Fields& fields) { fields("tapSound", tapSound).Required(); }

}  // namespace Varrow
