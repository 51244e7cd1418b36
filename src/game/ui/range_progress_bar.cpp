/*
 * Draws a bar between two amounts, with a marker and a caption that follow the fill. New values
 * and tween steps alike go through ShowFill, which sets the image's fill and places the marker
 * from what it reads back. The image thus holds the progress shown, while targetPercent holds
 * where the bar is heading.
 */
#include "game/ui/range_progress_bar.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/scene/scene.h"
#include "game/framework/localization/local_text.h"

namespace Varrow {

void RangeProgressBar::Describe(Fields& fields) {
  fields("minAmountText", minAmountText).Required();
  fields("maxAmountText", maxAmountText).Required();
  fields("currentAmountTransform", currentAmountTransform).Required();
  fields("currentAmountText", currentAmountText);
  fields("progressBar", progressBar).Required();
}

// The bar's own width settles in a later frame than the first fill.
void RangeProgressBar::OnCreate() {
  // The marker's anchor scales with the bar by itself, but the caption's slide is worked out from
  // the width and must be redone.
  if (const Ref<LayoutRect> bar = currentAmountTransform->Parent())
    bar->onResized.Subscribe(this, [this] { SetCurrentAmountPosition(Percent()); });
}

void RangeProgressBar::SetProgress(int minAmount, int maxAmount, float percent, std::string complete) {
  min = minAmount;
  max = maxAmount;
  completeText = std::move(complete);
  minAmountText->SetText(ToText(min));
  maxAmountText->SetText(ToText(max));
  // The fill goes first, since the caption is worked out from the percent read back.
  SetPercent(percent);
  SetCurrentAmountText(Percent());
}

float RangeProgressBar::Percent() const { return progressBar->FillAmount(); }

void RangeProgressBar::SetPercent(float percent) {
  // A tween still running would overwrite the new fill at its next step.
  filling.Kill();
  targetPercent = percent;
  ShowFill(percent);
}

Tween RangeProgressBar::Increase(float percent, float seconds) {
  filling.Kill();
  // Steps add up on the target, not on the fill shown: from 0.2, two calls of 0.3 end at 0.8 even
  // if the second comes in mid-flight.
  targetPercent += percent;
  filling = Tween::Between(this, Percent(), targetPercent, seconds, [this](float fill) {
    ShowFill(fill);
    SetCurrentAmountText(Percent());
  });
  return filling;
}

// The image keeps its fill within 0 and 1, and the marker follows what it shows.
void RangeProgressBar::ShowFill(float percent) {
  progressBar->SetFillAmount(percent);
  SetCurrentAmountPosition(Percent());
}

void RangeProgressBar::SetCurrentAmountPosition(float percent) {
  const Vec2 anchor(percent, 0.5f);
  currentAmountTransform->SetAnchors(anchor, anchor);
  currentAmountTransform->SetAnchoredPosition(Vec2(0));
  KeepAmountTextOverBar(percent);
}

// The caption rides with the marker, but slides back from either end of the bar rather than run past it.
void RangeProgressBar::KeepAmountTextOverBar(float percent) {
  const Ref<LayoutRect> bar = currentAmountTransform->Parent();
  const Ref<LayoutRect> rect = currentAmountText ? currentAmountText->GetLayoutRect() : nullptr;
  if (!bar || !rect) return;
  LayoutRect& text = *rect;
  // Taken once, before the caption is first moved; later positions include the slide and can't
  // serve as the base.
  if (!amountTextX) amountTextX = text.AnchoredPosition().x;
  const float width = bar->Width();
  const float half = text.Width() / 2;
  const float marker = std::clamp(percent, 0.0f, 1.0f) * width + *amountTextX;
  // On a bar 200 wide, with a caption 60 wide and no offset, 5 percent puts the marker at 10; the
  // clamp gives 30, so the caption slides by 20. A caption wider than the bar would turn the
  // clamp's bounds round, so it gets no slide.
  const float x = width > 2 * half ? std::clamp(marker, half, width - half) - marker : 0.0f;
  text.SetAnchoredPosition(Vec2(*amountTextX + x, text.AnchoredPosition().y));
}

void RangeProgressBar::SetCurrentAmountText(float fill) {
  if (!currentAmountText) return;
  if (fill >= 1 && !completeText.empty()) return currentAmountText->SetText(completeText);
  // From 100 to 300, a fill of 0.25 gives 150.
  const float amount = fill * static_cast<float>(max - min) + static_cast<float>(min);
  currentAmountText->SetText(ToText(Math::RoundToInt(amount)));
}

}  // namespace Varrow
