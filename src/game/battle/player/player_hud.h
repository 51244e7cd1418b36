#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"

class WorldBar;

namespace Varrow {

// The bars that travel with the player. The held weapon drives the cooldown bar and the ammunition icons.
class PlayerHUD final : public Component {
 public:
  void Describe(Fields& fields) override;

  void UpdateHPBar(float fraction);
  void SetActiveHpBarPanel(bool active);

  void UpdateCooldownBar(float fraction);
  void SetActiveCooldownBarPanel(bool active);

  void SetActivePistolPanel(bool active);  // also refills it
  void ShootPistol();                      // takes the last icon away
  int PistolIconCount() const;

 private:
  void OnCreate() override;
  void ShowPistolIconsUpTo(int lastIndex);

  Ref<Node> hpBarPanel;
  Ref<WorldBar> hpBar;
  Gradient hpBarGradient;
  Curve hpBarValueCurve = Curve::Linear(0, 0, 1, 1);
  Ref<Node> cooldownBarPanel;
  Ref<WorldBar> cooldownBar;
  Ref<Node> pistolPanel;  // its children are the icons
  int pistolChildIndex = -1;
};

}  // namespace Varrow
