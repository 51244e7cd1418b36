#pragma once

#include "engine/scene/scene.h"

namespace Varrow {

// The first battle's two hints. Each hides itself when it starts; showing one that the scene lacks does nothing.

// Asks for a first touch of the joystick.
class ScreenJoystickTutorial final : public Component {
 public:
  static void SetActive(bool active);

 private:
  void OnStart() override;
};

// On the player's HUD, until the first level-up.
class UiPlayerHudTutorialPanel final : public Component {
 public:
  static void SetActive(bool active);

 private:
  void OnStart() override;
};

}  // namespace Varrow
