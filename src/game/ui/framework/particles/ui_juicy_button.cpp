#include "game/ui/framework/particles/ui_juicy_button.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "game/ui/framework/particles/ui_particle_emitter.h"

namespace Quorvel::Widgets {

void UiJuicyButton::Describe(Fields& fields) {
  fields("button", button).Required();
  fields("caption", caption);
  fields("particles", particles);
}

void UiJuicyButton::SetText(std::string_view text) { caption->SetText(text); }

void UiJuicyButton::SetInteractable(bool value) {
  canBePressed = value;
  Sparkle(value);
  canvasGroup->SetCatchesPointer(value);
  canvasGroup->SetAlpha(value ? 1 : disabledColorAlpha);
}

void UiJuicyButton::OnCreate() {
  canvasGroup = GetNode()->GetInChildren<CanvasGroup>();
  if (!canvasGroup) canvasGroup = GetNode()->Add<CanvasGroup>();
  button->onClick.Subscribe(this, [this] { OnClick.Raise(); });
  disabledColorAlpha = std::exchange(button->disabledColor.a, 1.0f);
}

void UiJuicyButton::Sparkle(bool on) {
  for (const Ref<UiParticleEmitter>& emitter : particles) on ? emitter->Play() : emitter->Stop(false);
}

}  // namespace Quorvel::Widgets
