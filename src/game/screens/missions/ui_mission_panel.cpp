/*
 * Switches a tab between its two header looks and runs its countdown. A tap on the deselected
 * header calls Select, which changes this panel's own look and then lets the owner's callback
 * deselect the others.
 */
#include "game/screens/missions/ui_mission_panel.h"

#include "engine/canvas/button.h"
#include "game/data/helpers/countdown_text.h"
#include "game/framework/localization/local_text.h"

namespace Varrow {

void UiMissionPanel::Describe(Fields& fields) {
  fields("selectedButton", selectedButton).Required();
  fields("deselectButton", deselectButton).Required();
  fields("notify", notify).Required();
  fields("remainTimeText", remainTimeText);
}

void UiMissionPanel::OnStart() {
  deselectButton->onClick.Subscribe(this, [this] { Select(); });
}

void UiMissionPanel::Select() {
  // Set before the callback, which then finds IsSelected() already true.
  isSelected = true;
  selectedButton->SetActive(true);
  deselectButton->SetActive(false);
  if (onSelect) Guarded(onSelect);
}

void UiMissionPanel::Deselect() {
  isSelected = false;
  selectedButton->SetActive(false);
  deselectButton->SetActive(true);
  if (onDeselect) Guarded(onDeselect);
}

void UiMissionPanel::StartRemainTime(std::function<int()> remaining) {
  // A second Setup would otherwise leave two loops writing to the same text.
  countDown.Stop();
  countDown = Run(CountDown(std::move(remaining)));
}

Routine UiMissionPanel::CountDown(std::function<int()> remaining) {
  while (true) {
    if (remainTimeText) remainTimeText->SetFormatedText(Utils::GetFormattedTextTime(static_cast<float>(remaining())));
    co_await Seconds(1);
  }
}

}  // namespace Varrow
