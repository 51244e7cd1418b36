/*
 * Waits by suspending until the next frame as often as a clock or a count demands.
 */
#include "game/framework/ext/task_ex.h"

#include "game/framework/ext/stop_watch.h"

namespace Quorvel::TaskEx {

Task<> Yield(int /*frames*/) { co_await NextFrame(); }

Task<> DelayInSeconds(float seconds) {
  const auto watch = Utils::StopWatch::Create();
  while (watch.RealtimeTimer() < seconds) co_await NextFrame();
}

Task<> DelayInFrames(int frames) {
  // 3 frames suspend twice; 1 or less not at all.
  for (int frame = 1; frame < frames; ++frame) co_await NextFrame();
}

}  // namespace Quorvel::TaskEx
