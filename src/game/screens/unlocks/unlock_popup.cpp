/*
 * Closes an announcement through Back, either when its time is up or earlier by hand, and runs the
 * close callback once.
 */
#include "game/screens/unlocks/unlock_popup.h"

#include <utility>

#include "game/screens/boot/loading.h"

namespace Varrow {

void UnlockPopup::Describe(Fields& fields) { fields("hideAfter", hideAfter); }

void UnlockPopup::Back() {
  // Without this, the timer could call Back again after a close by hand.
  hideCoroutine.Stop();
  if (const auto closed = std::exchange(onClose, nullptr)) closed();
  GameState::Back();
}

void UnlockPopup::StartAutoClose() {
  hideCoroutine.Stop();
  hideCoroutine = Run(AutoClose());
}

Routine UnlockPopup::AutoClose() {
  // With zero or less it closes at once, without waiting for the loading screen either.
  if (hideAfter > 0) {
    while (Loading::IsOpen()) co_await NextFrame();  // news that is due at launch must not pass unseen
    co_await Seconds(hideAfter);
  }
  Back();
}

}  // namespace Varrow
