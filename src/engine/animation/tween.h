#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/scene/wait.h"

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

// A value that changes over time, stepped once a frame after the scripts:
//
//   const Tween fill = Tween::Between(this, 0.0f, 1.0f, 2, [this](float value) { SetFill(value); }).Unscaled();
//   co_await fill;
//
// It dies when its target is destroyed, so its functions may capture the target's `this`. Dropping the handle does not
// stop it, and an empty handle is a tween that has finished.
class Tween {
 public:
  Tween() = default;

  // `apply` gets the eased progress, from 0 to 1.
  static Tween Over(const Tracked* target, float seconds, std::function<void(float)> apply);

  template <class T, class Apply>
  static Tween Between(const Tracked* target, T from, std::type_identity_t<T> to, float seconds, Apply apply) {
    static_assert(!std::is_integral_v<T>, "blend floats, then round");
    return Over(target, seconds, [=](float t) { apply(t == 1 ? to : Math::LerpUnclamped(from, to, t)); });
  }

  // Changes nothing, and calls `action` when the time is up.
  static Tween After(const Tracked* target, float seconds, std::function<void()> action);

  Tween Eased(Ease ease) const;    // OutQuad unless told otherwise
  Tween Eased(Curve curve) const;  // read over the times 0 to 1
  Tween Unscaled() const;
  Tween Delayed(float seconds) const;
  // Runs after the last value, and never for a tween that was killed or died. On a finished one it runs at once.
  Tween Then(std::function<void()> action) const;

  bool Running() const;
  void Kill() const;

  // Until it is over, one way or the other.
  Wait operator co_await() const;

  // For whoever runs the frames.
  static void AdvanceAll();

 private:
  struct State;

  std::shared_ptr<State> state;
};
