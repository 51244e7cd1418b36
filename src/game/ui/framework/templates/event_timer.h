#pragma once

#include "engine/scene/component.h"
#include "engine/scene/methods.h"

namespace Quorvel::Widgets {

// Raises `targetEvent` after `startDelay` seconds of game time, then every `interval` (or once).
class EventTimer final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Expose(Methods& methods) override;

  void StartTimer() { SetEnabled(true); }  // on from where the countdown stood
  void StopTimer() { SetEnabled(false); }
  void Tick() const { targetEvent.Raise(); }  // now, and the countdown goes on as it was
  void ResetTimer() { timer = interval; }
  void DestroyObject();

  float TimeLeft() const { return timer; }
  BindableEvent<>& TargetEvent() { return targetEvent; }

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool autoStart = true;
  bool repeat = true;
  float startDelay = 1;
  float interval = 1;
  BindableEvent<> targetEvent;
  float timer = 0;
};

}  // namespace Quorvel::Widgets
