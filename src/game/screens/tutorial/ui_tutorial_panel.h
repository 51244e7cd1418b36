#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/data/game_feature.h"

class Button;
class LayoutRect;

namespace Varrow {

// One step of a feature's tutorial: a pointer over a button, which the player follows or closes. It is authored
// inactive, directly under the root of the screen or popup that checks it, and goes when that does. A `Canvas` of its
// own lifts it above all screens and popups.
class UiTutorialPanel final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  GameFeature Feature() const { return feature; }
  bool Busy() const { return ActiveAndEnabled(); }  // it is on screen
  bool Passed() const { return passed; }

  // Without `customLinkButton` it keeps the link button it has. `onPass` runs when the player follows the step, not
  // when they close it.
  void Setup(Ref<Button> customLinkButton = nullptr, std::function<void()> onPass = {});
  void SetOnClick(std::function<void()> action) { onClick = std::move(action); }

  // Shows the panel if its step is still to do, and ends when it is gone. The tab bar is held during the delay.
  Routine Check(float delay) { return Present(this, delay); }

  void Pass();  // also presses the link button, or else runs the click action
  void Skip() { PassStep(); }

 private:
  static Routine Present(Ref<UiTutorialPanel> panel, float delay);

  void OnCreate() override;
  void OnLateUpdate() override;
  void PassStep();
  void RevealLinkButton();
  void FollowLinkButton();
  bool IsDue() const;
  bool OwnerClosed() const;
  bool LinkCovered() const;
  bool LinkOutOfView() const;

  GameFeature feature = GameFeature::Evolve;
  TutorialStep step = TutorialStep::Step1;
  bool isLastStep = false;
  Ref<Button> closeButton;
  Ref<Button> button;
  Ref<LayoutRect> holder;  // takes the link button's place and size
  Ref<Node> hand;
  Ref<LayoutRect> hint;  // stands above or below the holder and the subject, clear of both
  Ref<Button> linkButton;
  Ref<LayoutRect> subject;  // what the step is about, beside its link (a crate, for its key button); may be none

  bool passed = false;
  bool crowding = false;  // logged once for each time it shows with no room for its hint
  std::function<void()> onPass;
  std::function<void()> onClick;
};

}  // namespace Varrow
