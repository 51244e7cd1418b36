/*
 * Plays a chosen sound at its button's feedback event, subscribing once at the start.
 */
#include "game/ui/ui_button_custom_sound.h"

#include "engine/assets/fields.h"
#include "engine/canvas/button.h"
#include "game/framework/audio/audio_player.h"

namespace Varrow {

void UiButtonCustomSound::Describe(Fields& fields) { fields("tapSound", tapSound).Required(); }

void UiButtonCustomSound::OnStart() {
  // Looked up only here, so a button added later is not noticed.
  const Ref<Button> button = Get<Button>();
  if (!button) return Remove();
  button->onFeedback.Subscribe(this, [this] { Quorvel::Audio::AudioPlayer::Play(tapSound); });
}

}  // namespace Varrow
