/*
 * Raises wave alerts when the schedule says so, and one alert ahead of each boss group.
 */
#include "game/battle/systems/alert_system.h"

#include "game/data/config/config.h"
#include "game/data/info/game_info.h"

namespace Varrow {

void AlertSystem::Tick(float) {
  if (waveAlerts.TakeDue()) OnWaveAlert.Raise();

  const BalanceKit::BossGroupBalanceModel* const group = GameInfo::boss.CurrentBossGroup();
  if (!group || bossAlertIsCalled) return;
  if (GameInfo::surviveTimer >=
      static_cast<float>(group->startTime) - Config::Gameplay().boss.showAlertBeforeDuration) {
    // Stays set until ResetBossAlert, or the alert would repeat every tick.
    bossAlertIsCalled = true;
    OnBossAlert.Raise();
  }
}

}  // namespace Varrow
