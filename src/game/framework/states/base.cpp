/*
 * Looks up the layout of a view's parent and runs callbacks after a delay.
 */
#include "game/framework/states/base.h"

namespace Quorvel {
namespace {

// Takes the callback by value, so that the routine owns it during the wait.
Routine CallAfter(float seconds, std::function<void()> callback) {
  co_await Seconds(seconds);
  callback();
}

}  // namespace

Ref<LayoutRect> Base::ParentLayoutRect() const {
  const Ref<Node> parent = GetNode()->Parent();
  return parent ? parent->Get<LayoutRect>() : nullptr;
}

void Base::DelayCall(float seconds, std::function<void()> callback) {
  if (!callback) return;
  if (seconds > 0.001f) {
    Run(CallAfter(seconds, std::move(callback)));
  } else {
    callback();
  }
}

}  // namespace Quorvel
