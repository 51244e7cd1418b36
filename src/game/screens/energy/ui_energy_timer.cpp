/*
 * Shows the time left until energy is restored, asking EnergyManager again whenever more than
 * refreshTime seconds have passed.
 */
#include "game/screens/energy/ui_energy_timer.h"

#include "game/data/helpers/countdown_text.h"
#include "game/framework/localization/local_text.h"
#include "game/meta/energy_manager.h"

namespace Varrow {

void UiEnergyTimer::Describe(Fields& fields) {
  fields("timerText", timerText).Required();
  fields("refreshTime", refreshTime).AtLeast(0);
}

void UiEnergyTimer::Refresh() {
  const bool restoring = EnergyManager::TimerExist();
  timerText->SetActive(restoring);
  if (restoring)
    timerText->SetText(Utils::GetFormattedTextTime(static_cast<float>(EnergyManager::TimerRemainSeconds().value)));
}

void UiEnergyTimer::OnUpdate() {
  refreshTimer += Time::Delta();
  // With refreshTime at 1 and frames of 0.25 seconds, the fifth frame refreshes, since a sum of
  // exactly 1 still waits.
  if (refreshTimer <= refreshTime) return;
  refreshTimer = 0;
  Refresh();
}

}  // namespace Varrow
