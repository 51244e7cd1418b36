#include "game/battle/popups/offer_popup.h"

#include "game/battle/input/joystick_controller.h"

namespace Varrow {

void OfferPopup::Begin(std::function<void()> closed) {
  onClose = std::move(closed);
  JoystickController::SetIsActive(false);
}

// The joystick comes back first: the callback may open the next popup, which needs it off again.
float OfferPopup::PreClose() {
  JoystickController::SetIsActive(true);
  if (const auto closed = std::exchange(onClose, nullptr)) closed();
  return GameState::PreClose();
}

}  // namespace Varrow
