#include "game/ui/range_progress_bar.h"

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

void RangeProgressBar::SetProgress(int minAmount, int maxAmount, float percent, std::string complete) {
  min = minAmount;
  max = maxAmount;
  completeText = std::move(complete);
  minAmountText->SetText(ToText(min));
  maxAmountText->SetText(ToText(max));
  SetPercent(percent);
  SetCurrentAmountText(Percent());
}

float RangeProgressBar::Percent() const { return progressBar->FillAmount(); }

void RangeProgressBar::SetPercent(float percent) {
  filling.Kill();
  targetPercent = percent;
  ShowFill(percent);
}

Tween RangeProgressBar::Increase(float percent, float seconds) {
  filling.Kill();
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
}

void RangeProgressBar::SetCurrentAmountText(float fill) {
  if (!currentAmountText) return;
  if (fill >= 1 && !completeText.empty()) return currentAmountText->SetText(completeText);
  const float amount = fill * static_cast<float>(max - min) + static_cast<float>(min);
  currentAmountText->SetText(ToText(Math::RoundToInt(amount)));
}

}  // namespace Varrow
