/*
 * Counts game time down and raises the event once it falls below zero. The enabled flag serves as
 * the running state, so stopping keeps the time left.
 */
#include "game/ui/framework/templates/event_timer.h"

#include "engine/scene/scene.h"

namespace Quorvel::Widgets {

void EventTimer::Describe(Fields& fields) {
  fields("autoStart", autoStart);
  fields("repeat", repeat);
  fields("startDelay", startDelay);
  fields("interval", interval);
  fields("targetEvent", targetEvent);
}

void EventTimer::Expose(Methods& methods) {
  methods("StartTimer", [this] { StartTimer(); });
  methods("StopTimer", [this] { StopTimer(); });
  methods("Tick", [this] { Tick(); });
  methods("ResetTimer", [this] { ResetTimer(); });
  methods("DestroyObject", [this] { DestroyObject(); });
}

void EventTimer::DestroyObject() { GetNode()->Destroy(); }

void EventTimer::OnStart() {
  SetEnabled(false);
  timer = startDelay;
  if (autoStart) SetEnabled(true);
}

void EventTimer::OnUpdate() {
  timer -= Time::Delta();
  if (timer >= 0) return;
  timer = interval;
  // Switched off before the event is raised, so that a handler may start the timer again.
  if (!repeat) SetEnabled(false);
  targetEvent.Raise();
}

}  // namespace Quorvel::Widgets
