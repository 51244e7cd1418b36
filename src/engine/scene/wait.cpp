/*
 * Builds waits and decides when they are over. Time waits store an absolute deadline on their own
 * clock, taken when the wait is made.
 */
#include "engine/scene/wait.h"

#include "engine/core/time.h"

namespace {

constexpr double kRoundingSlack = 1e-6;  // so that 0.1f seconds are six frames of 1/60, not seven

}  // namespace

Wait::Wait(Kind kind, double deadline, std::function<bool()> condition)
    : kind(kind), frame(Time::FrameCount()), deadline(deadline - kRoundingSlack), condition(std::move(condition)) {}

bool Wait::Over(bool endOfFrame) const {
  // Each pass ends only its own kind: the end-of-frame pass sees EndOfFrame waits alone, and the
  // other pass never ends them.
  if (endOfFrame || kind == Kind::EndOfFrame) return endOfFrame && kind == Kind::EndOfFrame;
  if (kind == Kind::Condition) return condition();
  // Still the frame in which the wait was made, so even 0 seconds does not end here.
  if (Time::FrameCount() == frame) return false;
  // NextFrame uses the unscaled clock with a deadline just below 0, which any later frame has
  // passed.
  const double now = kind == Kind::Real ? Time::Real() : kind == Kind::Scaled ? Time::Now() : Time::UnscaledNow();
  return !(now < deadline);  // a deadline that is not a number is over
}

Wait NextFrame() { return Wait(Wait::Kind::NextFrame); }
Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
Wait Seconds(float seconds) { return Wait(Wait::Kind::Scaled, Time::Now() + seconds); }
Wait UnscaledSeconds(float seconds) { return Wait(Wait::Kind::Unscaled, Time::UnscaledNow() + seconds); }
Wait RealSeconds(float seconds) { return Wait(Wait::Kind::Real, Time::Real() + seconds); }
Wait Until(std::function<bool()> condition) { return Wait(Wait::Kind::Condition, 0, std::move(condition)); }

Wait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}
