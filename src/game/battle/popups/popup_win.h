#pragma once

#include "game/battle/popups/result_popup.h"

namespace Varrow {

class Popup_Win final : public ResultPopup {
 public:
  // For testers: above 0, it replaces the authored rate of the gold piggy.
  static void SetPercentPerMinute(int value) { ppm = static_cast<float>(value); }

  Popup_Win() : ResultPopup(4) {}

  Ref<Popup_Win> Setup(std::function<void()> closed) {
    ShowResult(std::move(closed), ppm);
    return this;
  }

 private:
  static inline float ppm = -1;
};

}  // namespace Varrow
