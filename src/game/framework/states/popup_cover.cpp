#include "game/framework/states/popup_cover.h"

#include "engine/canvas/canvas_group.h"

namespace Quorvel {

bool PopupCover::InFullSight() const {
  const Ref<CanvasGroup> group = Get<CanvasGroup>();
  return !covered && (!group || group->Alpha() >= 1);
}

void PopupCover::SetCovered(bool value) {
  if (value == covered) return;
  covered = value;
  const Ref<CanvasGroup> group = GetNode()->GetOrAdd<CanvasGroup>();
  // Touches leave at once, and come back at once: a popup that is on top again takes the next tap.
  group->SetCatchesPointer(!covered);
  group->SetInteractable(!covered);
  fade.Kill();
  fade = Tween::Between(this, group->Alpha(), covered ? 0.0f : 1.0f, kFadeSeconds, [group](float alpha) {
           if (group) group->SetAlpha(alpha);
         }).Unscaled();
}

}  // namespace Quorvel
