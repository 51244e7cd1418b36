#pragma once

#include <limits>

#include "game/supplies/interval.h"

namespace Varrow {

// A cooldown, then shots one by one with a wait before each, then the next cooldown.
class Volley {
 public:
  enum class Step { Cooling, Began, Waiting, Shoot };

  // A volley has `count` shots, rounded up, and at least one. There is at most one to a tick.
  Step Tick(float deltaTime, float cooldown, float interval, float count) {
    if (!firing) {
      if (!timer.Tick(deltaTime, cooldown)) return Step::Cooling;
      Begin();
      return Step::Began;
    }
    if (!timer.Tick(deltaTime, interval)) return Step::Waiting;
    firing = ++shotsFired < count;
    return Step::Shoot;
  }

  // The next tick ends the cooldown, and the first shot comes an interval later.
  void Due() {
    firing = false;
    timer.elapsed = std::numeric_limits<float>::infinity();
  }

  // Skips the cooldown. With the interval as `alreadyWaited`, the next tick shoots.
  void Begin(float alreadyWaited = 0) {
    firing = true;
    shotsFired = 0;
    timer.elapsed = alreadyWaited;
  }

  bool Firing() const { return firing; }
  int ShotsFired() const { return shotsFired; }                                         // in this volley
  float Charge(float cooldown) const { return firing ? 1 : timer.elapsed / cooldown; }  // for the cooldown bar

 private:
  Interval timer;
  int shotsFired = 0;
  bool firing = false;
};

}  // namespace Varrow
