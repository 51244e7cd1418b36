#pragma once

#include "engine/core/event.h"
#include "game/battle/camera/zoom_schedule.h"

namespace Varrow {

// Tells when to warn the player: of a big wave at every zoom of the camera, and of each boss group a little ahead.
class AlertSystem {
 public:
  void Tick(float deltaTime);
  void ResetBossAlert() { bossAlertIsCalled = false; }  // when a group has ended

  Event<> OnBossAlert;
  Event<> OnWaveAlert;

 private:
  ZoomSchedule waveAlerts;
  bool bossAlertIsCalled = false;
};

}  // namespace Varrow
