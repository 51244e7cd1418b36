#pragma once

namespace Quorvel::Utils {

// Measures seconds on the three clocks. A positive delay makes the timers start below 0.
struct StopWatch {
  static StopWatch Create(float delay = 0) { return StopWatch().Reset(delay); }
  StopWatch Reset(float delay = 0);

  float Timer() const;
  float UnscaledTimer() const;
  float RealtimeTimer() const;

  float counter = 0;
  float unscaledCounter = 0;
  float realtimeCounter = 0;
};

}  // namespace Quorvel::Utils
