/*
 * Drives the gold piggy panel through tweens that the caller receives: one shows it, one fills the
 * bar, one hides it. The time left on the offer runs apart from these, as a countdown that
 * `SetPurchaseData` starts, replaces or stops and that writes its text through `ShowRemainTime`.
 */
#include "game/battle/popups/end_game_gold_piggy_view.h"

#include "engine/scene/scene.h"
#include "game/data/helpers/countdown_text.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/ui_show_hide.h"
#include "game/ui/range_progress_bar.h"

namespace Varrow {

void EndGameGoldPiggyView::Describe(Fields& fields) {
  fields("showHide", showHide).Required();
  fields("rangeProgressBar", rangeProgressBar).Required();
  fields("availableTimeText", availableTimeText).Required();
  fields("goldPiggyButton", goldPiggyButton).Required();
  fields("buttonDestination", buttonDestination).Required();
  fields("fillingGemDuration", fillingGemDuration).AtLeast(0);
  fields("fillingCurve", fillingCurve);
  fields("movingPigDuration", movingPigDuration).AtLeast(0);
  fields("movingCurve", movingCurve);
}

Tween EndGameGoldPiggyView::Show() {
  return Tween::After(this, 0, [this] { showHide->Show(); }).Unscaled();
}

Tween EndGameGoldPiggyView::Hide() {
  const auto hide = [this] { showHide->Hide(); };
  // Only a full bar earns the hop; otherwise the panel hides without moving the piggy.
  if (rangeProgressBar->Percent() < 1) return Tween::After(this, 0, hide).Unscaled();
  return Tween::Between(this, goldPiggyButton->AnchoredPosition(), buttonDestination->AnchoredPosition(),
                        movingPigDuration, [this](Vec2 position) { goldPiggyButton->SetAnchoredPosition(position); })
      .Eased(movingCurve)
      .Unscaled()
      .Then(hide);
}

Tween EndGameGoldPiggyView::IncreaseProgress(float percent) {
  return rangeProgressBar->Increase(percent, fillingGemDuration).Eased(fillingCurve).Unscaled();
}

void EndGameGoldPiggyView::SetPiggyData(int minGem, int maxGem, float progressPercent, GoldPiggy::GoldPiggySize) {
  rangeProgressBar->SetProgress(minGem, maxGem, progressPercent, "Complete");
}

void EndGameGoldPiggyView::SetPurchaseData(const std::string&, const std::string&, bool active, int availableTime) {
  // An inactive offer counts as no time left, which hides the text and starts no countdown.
  const float seconds = active ? static_cast<float>(availableTime) : 0;
  ShowRemainTime(seconds);
  // Stopped before the early return too, or an old countdown would go on writing over the new
  // text.
  countdown.Kill();
  if (seconds <= 0) return;
  // The value falls from `seconds` to 0 in as many seconds, and linear easing keeps it true to the
  // clock: of 90, 60 are left after 30.
  countdown = Tween::Between(this, seconds, 0, seconds, [this](float left) { ShowRemainTime(left); })
                  .Eased(Ease::Linear)
                  .Unscaled();
}

void EndGameGoldPiggyView::ShowRemainTime(float seconds) {
  availableTimeText->SetActive(seconds > 0);
  availableTimeText->SetText(Utils::GetFormattedTextTime(seconds));
}

}  // namespace Varrow
