/*
 * Stores, for each clock, the moment at which its timer reads 0, and subtracts it from the current
 * time when asked.
 */
#include "game/framework/ext/stop_watch.h"

#include "engine/core/time.h"

namespace Quorvel::Utils {

StopWatch StopWatch::Reset(float delay) {
  // At time 10 a delay of 2 stores 12, so Timer starts at -2.
  counter = static_cast<float>(Time::Now()) + delay;
  unscaledCounter = static_cast<float>(Time::UnscaledNow()) + delay;
  realtimeCounter = static_cast<float>(Time::Real()) + delay;
  return *this;
}

float StopWatch::Timer() const { return static_cast<float>(Time::Now()) - counter; }
float StopWatch::UnscaledTimer() const { return static_cast<float>(Time::UnscaledNow()) - unscaledCounter; }
float StopWatch::RealtimeTimer() const { return static_cast<float>(Time::Real()) - realtimeCounter; }

}  // namespace Quorvel::Utils
