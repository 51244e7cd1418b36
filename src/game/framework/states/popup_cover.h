#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Quorvel {

// Keeps a popup that another has covered out of sight and out of reach, so that the one on top reads as the only one
// that can be answered; it comes back as soon as it is on top again. The screen manager adds it to each open popup.
class PopupCover final : public Component {
 public:
  static constexpr float kFadeSeconds = 0.15f;  // of real time: battle popups open while the game stands still

  bool Covered() const { return covered; }
  void SetCovered(bool value);
  bool InFullSight() const;  // neither covered nor still fading back in

 private:
  bool covered = false;
  Tween fade;
};

}  // namespace Quorvel
