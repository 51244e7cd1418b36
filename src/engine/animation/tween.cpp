/*
 * Runs timed callbacks that are tied to the life of a target. A Tween is a handle to a shared
 * State, and the list in State::All holds that state until AdvanceAll, which steps each running
 * tween, finds it finished, killed or without its target. Only a tween that finishes raises
 * `finished`.
 */
#include "engine/animation/tween.h"

#include <vector>

#include "engine/core/event.h"

namespace {

float Shaped(float t, Ease ease) {
  constexpr float kOvershoot = 1.70158f;  // a tenth of the way
  const float rest = 1 - t;
  switch (ease) {
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutBack:
      // Rises past 1 to about 1.1 near t = 0.58 and comes back, so `apply` must bear values above
      // 1.
      return 1 + rest * rest * (kOvershoot - (kOvershoot + 1) * rest);
    case Ease::Linear:
      break;
  }
  return t;
}

}  // namespace

struct Tween::State {
  enum class Phase { Running, Finished, Killed };

  static std::vector<std::shared_ptr<State>>& All() {
    static auto& all = *new std::vector<std::shared_ptr<State>>;
    return all;
  }

  bool Running() const { return phase == Phase::Running && target.Alive(); }

  void Advance() {
    elapsed += Time::Delta(clock);
    // What is left of a step after the delay counts: a delay of 0.2 and a step of 0.3 start the
    // tween at 0.1.
    if (elapsed < 0) return;
    // A length of 0 gives 1 at once, without a division.
    const float t = elapsed < seconds ? static_cast<float>(elapsed / seconds) : 1;
    if (apply) apply(curve.Keys().empty() ? Shaped(t, ease) : curve.Evaluate(t));
    // `apply` may have killed the tween or destroyed its target.
    if (t < 1 || !Running()) return;
    // Set before the event, so that a Then called from a listener runs its action at once.
    phase = Phase::Finished;
    finished.RaiseGuarded();
  }

  // Over fills the first three members by position, so their order matters.
  Handle target;
  float seconds = 0;
  std::function<void(float)> apply;
  double elapsed = 0;  // negative during the delay
  Clock clock = Clock::Scaled;
  Ease ease = Ease::OutQuad;
  Curve curve;
  Event<> finished;
  Phase phase = Phase::Running;
};

Tween Tween::Over(const Tracked* target, float seconds, std::function<void(float)> apply) {
  Tween tween;
  tween.state = std::make_shared<State>(State{target->Lifetime(), seconds, std::move(apply)});
  State::All().push_back(tween.state);
  return tween;
}

Tween Tween::After(const Tracked* target, float seconds, std::function<void()> action) {
  return Over(target, seconds, {}).Then(std::move(action));
}

Tween Tween::Eased(Ease ease) const {
  if (state) state->ease = ease;
  // Drops an earlier curve, which would win over the ease.
  return Eased(Curve());
}

Tween Tween::Eased(Curve curve) const {
  if (state) state->curve = std::move(curve);
  return *this;
}

Tween Tween::Unscaled() const {
  if (state) state->clock = Clock::Unscaled;
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  // Delays add up: 0.5 and 0.25 start at -0.75.
  if (state) state->elapsed -= seconds;
  return *this;
}

// Waits for the end, or acts now if the tween has finished or the handle is empty. If it was
// killed or its target is gone, the action is dropped.
Tween Tween::Then(std::function<void()> action) const {
  if (!action) return *this;
  if (Running()) {
    state->finished.Subscribe([target = state->target, action = std::move(action)] {
      // An earlier listener may have destroyed the target.
      if (target.Alive()) action();
    });
  } else if (!state || (state->phase == State::Phase::Finished && state->target.Alive())) {
    action();
  }
  return *this;
}

bool Tween::Running() const { return state && state->Running(); }

void Tween::Kill() const {
  if (Running()) state->phase = State::Phase::Killed;
}

Wait Tween::operator co_await() const {
  return While([tween = *this] { return tween.Running(); });
}

void Tween::AdvanceAll() {
  std::vector<std::shared_ptr<State>>& all = State::All();
  // Those that start meanwhile begin with the next frame.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    // Stays valid when a callback starts tweens and the list grows, since the list holds only
    // pointers.
    State& tween = *all[i];
    try {
      if (tween.Running()) tween.Advance();
    } catch (...) {
      tween.phase = State::Phase::Killed;
      Log::Exception();
    }
    if (!tween.Running()) {
      // They may hold the tween's own handle.
      tween.apply = nullptr;
      tween.finished.Clear();
      // Emptied rather than erased, so that the indices hold until the loop is over.
      all[i] = nullptr;
    }
  }
  std::erase(all, nullptr);
}
