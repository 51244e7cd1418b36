/*
 * Draws the gold piggy popup and turns button presses into the CloseRequested and
 * PurchaseRequested events. SetPiggyData sets the picture and progress, SetPurchaseData the price
 * and the sale timer, and OpenGoldPiggy swaps the picture for the broken piggy. The stored
 * progress and remaining time are the shared state that later calls build on.
 */
#include "game/screens/gold_piggy/popup_gold_piggy_view.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "game/data/helpers/countdown_text.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/ui_show_hide.h"
#include "game/screens/shop/ui_iap_pack_base.h"
#include "game/ui/range_progress_bar.h"

namespace Varrow {

// The argument is a fraction, not a number up to 100: 0.5 gives (0.5 + 1) * 2, shown as "3.0".
std::string PopupGoldPiggyView::GetValueX(float percent) { return ToText((percent + 1) * 2, "0.0"); }

void PopupGoldPiggyView::Describe(Fields& fields) {
  fields("showHide", showHide).Required();
  fields("titleText", titleText).Required();
  fields("valueText", valueText).Required();
  fields("descriptionText", descriptionText).Required();
  fields("piggies", piggies);
  fields("brokenPiggy", brokenPiggy).Required();
  fields("rangeProgressBar", rangeProgressBar).Required();
  fields("eventIapPack", eventIapPack).Required();
  fields("availableTimeText", availableTimeText).Required();
  fields("fillingGemDuration", fillingGemDuration).AtLeast(0);
  fields("closeButton", closeButton).Required();
}

void PopupGoldPiggyView::OnCreate() {
  // Drops handlers already on the button, so a press raises just the one event.
  closeButton->onClick.Clear();
  closeButton->onClick.Subscribe(this, [this] { CloseRequested.Raise(); });
  eventIapPack->PurchaseRequested.Subscribe(this, [this](const std::string&) { PurchaseRequested.Raise(); });
}

// The returned tween has no length: it triggers the animation but does not wait for it to finish.
// Hide works the same way.
Tween PopupGoldPiggyView::Show() {
  return Tween::After(this, 0, [this] { showHide->Show(); }).Unscaled();
}

Tween PopupGoldPiggyView::Hide() {
  return Tween::After(this, 0, [this] { showHide->Hide(); }).Unscaled();
}

void PopupGoldPiggyView::SetPiggyData(int minGem, int maxGem, float progress, GoldPiggy::GoldPiggySize size) {
  progressPercent = progress;
  titleText->SetFormatedText(GoldPiggy::Extension::GetShortName(size));
  valueText->SetFormatedText(GetValueX(progress));
  rangeProgressBar->SetProgress(minGem, maxGem, progress, "Complete");
  // Two neighbouring sizes share a picture: values 2 and 3 both give index 1.
  SetPiggyViewActive(static_cast<int>(size) / 2);
  brokenPiggy->SetActive(false);
}

void PopupGoldPiggyView::SetPiggyViewActive(int index) {
  const int shown = index < 0 ? -1 : std::min(index, static_cast<int>(piggies.size()) - 1);
  for (int i = 0; i < static_cast<int>(piggies.size()); ++i) piggies[i]->SetActive(i == shown);
}

Tween PopupGoldPiggyView::IncreaseProgress(float percent) {
  progressPercent += percent;
  rangeProgressBar->Increase(percent, fillingGemDuration);
  valueText->SetFormatedText(GetValueX(progressPercent));
  return Tween::After(this, 0, [] {});
}

// The sale counts down evenly in real time. At its end the pack can no longer be bought.
void PopupGoldPiggyView::SetPurchaseData(const std::string& sku, const std::string& price, bool active,
                                         int availableTime) {
  // Must run before the button is set below, because it assigns the remainTime read there. An
  // inactive sale counts as zero seconds.
  AnimateRemainTimer(active ? static_cast<float>(std::max(availableTime, 0)) : 0);
  eventIapPack->SetData(sku, price);
  eventIapPack->SetInteractable(active && remainTime > 0);
}

void PopupGoldPiggyView::AnimateRemainTimer(float seconds) {
  // The old countdown is stopped first, or both would write remainTime.
  countdown.Kill();
  remainTime = seconds;
  // Also needed for zero seconds, where no tween starts and the text has to be hidden.
  ShowRemainTime();
  if (remainTime <= 0) return;
  countdown = Tween::Between(this, remainTime, 0, remainTime,
                             [this](float left) {
                               remainTime = left;
                               ShowRemainTime();
                               if (left <= 0) eventIapPack->SetInteractable(false);
                             })
                  .Eased(Ease::Linear)
                  .Unscaled();
}

void PopupGoldPiggyView::ShowRemainTime() {
  availableTimeText->SetActive(remainTime > 0);
  availableTimeText->SetFormatedText(Utils::GetFormattedTextTime(remainTime));
}

void PopupGoldPiggyView::OpenGoldPiggy(int /*gemAmount*/) {
  // Stops the timer so that it no longer updates the text or the pack's button after the piggy is
  // opened.
  countdown.Kill();
  SetPiggyViewActive(-1);
  brokenPiggy->SetActive(true);
}

}  // namespace Varrow
