/*
 * Each hint stores its node in a Ref of this file when it starts, and the static calls reach the
 * node through Show. OnStart has to store the node before it hides it, or SetActive would find
 * nothing.
 */
#include "game/battle/input/tutorial_hints.h"

namespace Varrow {
namespace {

Ref<Node> joystickHint;
Ref<Node> hudHint;

void Show(Ref<Node> hint, bool active) {
  if (hint) hint->SetActive(active);
}

}  // namespace

void ScreenJoystickTutorial::SetActive(bool active) { Show(joystickHint, active); }

void ScreenJoystickTutorial::OnStart() {
  joystickHint = GetNode();
  SetActive(false);
}

void UiPlayerHudTutorialPanel::SetActive(bool active) { Show(hudHint, active); }

void UiPlayerHudTutorialPanel::OnStart() {
  hudHint = GetNode();
  SetActive(false);
}

}  // namespace Varrow
