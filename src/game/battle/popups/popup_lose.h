#pragma once

#include "game/battle/popups/result_popup.h"

namespace Menus::Popup_EndGame {

// Adds how long the player lasted, and how that compares with the record.
class Popup_Lose final : public Varrow::ResultPopup {
 public:
  // For testers: above 0, it replaces the authored rate of the gold piggy.
  static void SetPercentPerMinute(int value) { ppm = static_cast<float>(value); }

  Popup_Lose() : ResultPopup(2) {}

  void Describe(Fields& fields) override;

  Ref<Popup_Lose> Setup(std::function<void()> closed);

 private:
  static inline float ppm = -1;

  Ref<Node> newRecordPanel;
  Ref<LocalText> timeText;
  Ref<LocalText> bestTimeText;
};

}  // namespace Menus::Popup_EndGame
