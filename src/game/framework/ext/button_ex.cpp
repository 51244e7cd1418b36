/*
 * Changes a button together with the components around it: a canvas group, added when missing, for
 * its fade, and a label on its node or below for its text.
 */
#include "game/framework/ext/button_ex.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "game/framework/localization/local_text.h"

namespace Quorvel::ButtonEx {

Ref<Button> SetInteractable(Ref<Button> button, bool interactable) {
  if (!button) return button;
  button->GetNode()->GetOrAdd<CanvasGroup>()->SetAlpha((interactable ? button->normalColor : button->disabledColor).a);
  button->SetInteractable(interactable);
  return button;
}

Ref<Button> SetText(Ref<Button> button, std::string_view text) {
  if (!button) return button;
  // The localised label wins even where a plain one exists too; with neither, nothing changes.
  if (const auto localised = button->GetNode()->GetInChildren<Localization::LocalText>()) {
    localised->SetText(text);
  } else if (const auto plain = button->GetNode()->GetInChildren<Text>()) {
    plain->SetText(text);
  }
  return button;
}

}  // namespace Quorvel::ButtonEx
