#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// Counts down to the next point of energy. It hides its label while energy is full, so put that on a child.
class UiEnergyTimer final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Refresh();

 private:
  void OnUpdate() override;

  Ref<Quorvel::Localization::LocalText> timerText;
  float refreshTime = 1;  // seconds
  float refreshTimer = 0;
};

}  // namespace Varrow
