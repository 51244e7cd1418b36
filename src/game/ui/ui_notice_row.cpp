/*
 * Makes room for a notice by moving rows down by a height in screen pixels, and reports the
 * highest authored top edge among those shown. Each row remembers its opening in its parent's
 * units, so a call sets the opening rather than adding to it.
 */
#include "game/ui/ui_notice_row.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/layout_rect.h"

namespace Varrow {

void UiNoticeRow::Describe(Fields& fields) { fields("whole", whole); }

std::optional<float> UiNoticeRow::OpenAll(float pixels) {
  std::optional<float> top;
  for (const Ref<UiNoticeRow>& row : Scene::FindAll<UiNoticeRow>()) {
    const bool shown = row->GetNode()->ActiveInHierarchy();
    // A hidden row is closed, so that it comes back in its authored place.
    row->Open(shown ? pixels : 0);
    const Ref<LayoutRect> rect = row->Get<LayoutRect>();
    if (!shown || !rect || pixels <= 0) continue;
    const Ref<LayoutRect> parent = rect->Parent();
    const float scale = parent && parent->Height() > 0 ? parent->ScreenRect().Height() / parent->Height() : 1;
    // Adding the opening back undoes the move: at a scale of 2, a top edge now at 900 and opened
    // by 30 units was authored at 960.
    const float authored = rect->ScreenRect().max.y + row->opened * scale;
    top = std::max(top.value_or(authored), authored);
  }
  return top;
}

void UiNoticeRow::Open(float pixels) {
  const Ref<LayoutRect> rect = Get<LayoutRect>();
  const Ref<LayoutRect> parent = rect ? rect->Parent() : nullptr;
  if (!parent || parent->Height() <= 0) return;
  const float units = pixels * parent->Height() / parent->ScreenRect().Height();
  const float down = units - opened;
  if (std::abs(down) < 0.01f) return;
  opened = units;
  // A whole row shifts as it is; otherwise only the top edge comes down and the row gets shorter.
  // Going from 20 units to 50 moves it by 30.
  rect->SetOffsets(rect->OffsetMin() - Vec2(0, whole ? down : 0), rect->OffsetMax() - Vec2(0, down));
  rect->LayOutNow();
}

}  // namespace Varrow
