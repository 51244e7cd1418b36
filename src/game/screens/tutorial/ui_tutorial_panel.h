#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/meta/game_feature.h"

class Button;

namespace Varrow {

// One step of a feature's tutorial: a pointer over a button, which the player follows or closes. It is authored
// inactive, inside the screen or popup that checks it, and goes when that does.
class UiTutorialPanel final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  GameFeature Feature() const { return feature; }
  bool Busy() const { return ActiveAndEnabled(); }  // it is on screen
  bool Passed() const { return passed; }

  // Lifts the panel above all screens and popups. Without `customLinkButton` it keeps the link button it has.
  // `onPass` runs when the player follows the step, not when they close it.
  void Setup(Ref<Button> customLinkButton = nullptr, std::function<void()> onPass = {});
  void SetOnClick(std::function<void()> action) { onClick = std::move(action); }

  // Shows the panel if its step is still to do, and ends when it is gone. The tab bar is held during the delay.
  Routine Check(float delay);

  void Pass();  // also presses the link button, or else runs the click action
  void Skip() { PassStep(); }

 private:
  void OnLateUpdate() override;
  void PassStep();
  void FollowLinkButton();
  void LeaveOwner();

  GameFeature feature = GameFeature::Evolve;
  TutorialStep step = TutorialStep::Step1;
  bool isLastStep = false;
  Ref<Button> closeButton;
  Ref<Button> button;
  Ref<Node> holder;
  Ref<Button> linkButton;

  bool passed = false;
  std::function<void()> onPass;
  std::function<void()> onClick;
};

}  // namespace Varrow
