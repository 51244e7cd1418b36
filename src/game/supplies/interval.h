#pragma once

namespace Varrow {

// Counts up to a period that is given anew each time, so a changed factor reaches a wait that is under way. What is
// left over when it runs out is dropped.
class Interval {
 public:
  // True once the period is reached; it then starts again.
  bool Tick(float deltaTime, float period) {
    elapsed += deltaTime;
    if (elapsed < period) return false;
    elapsed = 0;
    return true;
  }
  // The same, but the period must be passed.
  bool TickPast(float deltaTime, float period) {
    elapsed += deltaTime;
    if (elapsed <= period) return false;
    elapsed = 0;
    return true;
  }

  float elapsed = 0;
};

}  // namespace Varrow
