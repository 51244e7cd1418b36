#include "game/screens/tutorial/ui_tutorial_panel.h"

#include <algorithm>

#include "engine/assets/problems.h"
#include "engine/canvas/button.h"
#include "engine/canvas/reach.h"
#include "engine/canvas/scroll_view.h"
#include "game/data/app_events.h"
#include "game/framework/states/game_manager.h"
#include "game/profile/profile_feature.h"
#include "game/screens/navigator/navigator.h"

namespace Varrow {

using Quorvel::GameManager;
using Quorvel::GameState;

namespace {

constexpr float kHintGap = 130;  // layout units between the target and the hint: room for the hand

}  // namespace

void UiTutorialPanel::Describe(Fields& fields) {
  fields("feature", feature);
  fields("step", step);
  fields("isLastStep", isLastStep);
  fields("closeButton", closeButton).Required();
  fields("button", button).Required();
  fields("holder", holder).Required();
  fields("hand", hand).Required();
  fields("hint", hint).Required();
  fields("linkButton", linkButton);
}

void UiTutorialPanel::Check(Problems& problems) const {
  problems.Require(!GetNode()->ActiveSelf(), "a tutorial panel starts inactive");
  problems.Require(Get<Canvas>() != nullptr, "needs a Canvas, to be drawn above the bars and popups");
}

void UiTutorialPanel::OnCreate() {
  closeButton->onClick.Subscribe(this, [this] { Skip(); });
  button->onClick.Subscribe(this, [this] { Pass(); });
}

void UiTutorialPanel::Setup(Ref<Button> customLinkButton, std::function<void()> passAction) {
  onPass = std::move(passAction);
  passed = false;
  if (customLinkButton) linkButton = customLinkButton;
  FollowLinkButton();
}

// It runs on the caller, which may outlive the panel.
Routine UiTutorialPanel::Present(Ref<UiTutorialPanel> panel, float delay) {
  if (panel->IsDue()) {
    if (delay > 0.001f) {
      const Navigator::Hold hold;
      co_await Seconds(delay);
    }
    if (panel) panel->RevealLinkButton();
    while (panel && !panel->OwnerClosed() && (panel->LinkCovered() || panel->LinkOutOfView())) co_await NextFrame();
    if (panel && panel->IsDue() && !panel->OwnerClosed()) {
      Profile::Feature::PassAllPreviousSteps(panel->feature, panel->step);
      panel->SetActive(true);
      panel->FollowLinkButton();
    }
  }
  while (panel && panel->Busy()) co_await NextFrame();
}

bool UiTutorialPanel::IsDue() const {
  return Profile::Feature::IsTutorialEnable(feature) && !Profile::Feature::HasTutorialStepPassed(feature, step);
}

bool UiTutorialPanel::OwnerClosed() const {
  const Ref<GameState> owner = GetNode()->GetInParent<GameState>(Inactive::Include);
  return owner && !GameManager::IsOpen(owner);
}

// Following the panel would press a button behind a popup that the player opened during the delay.
bool UiTutorialPanel::LinkCovered() const {
  const Ref<GameState> popup = GameManager::CurrentPopup();
  return popup && linkButton && !linkButton->GetNode()->IsWithin(*popup->GetNode());
}

// The panel takes every touch, so it would leave the player nothing to follow.
bool UiTutorialPanel::LinkOutOfView() const { return linkButton && !Reach::VisibleRect(*linkButton->GetNode()); }

void UiTutorialPanel::Pass() {
  // The link button's action may set this panel up anew.
  const std::function<void()> passAction = onPass;
  const std::function<void()> clickAction = onClick;
  PassStep();
  if (linkButton) {
    linkButton->onClick.Raise();
  } else if (clickAction) {
    clickAction();
  }
  if (passAction) passAction();
}

void UiTutorialPanel::PassStep() {
  Profile::Feature::PassTutorialStep(feature, step, isLastStep);
  SetActive(false);
  passed = true;
  if (!isLastStep) return;
  Profile::Feature::SetTutorialEnable(feature, false);
  App::Events::Feature::OnFeatureTutorialLastStepPassed.Raise(feature);
}

void UiTutorialPanel::OnLateUpdate() {
  if (OwnerClosed()) return SetActive(false);
  FollowLinkButton();
}

// A link scrolled out of view would leave the panel, which takes every touch, pointing off screen.
void UiTutorialPanel::RevealLinkButton() {
  if (!linkButton) return;
  if (const Ref<ScrollView> scroll = linkButton->GetNode()->GetInParent<ScrollView>()) {
    scroll->Reveal(linkButton->GetRect());
  }
}

void UiTutorialPanel::FollowLinkButton() {
  if (linkButton) {
    holder->SetSize(linkButton->GetRect().Size());
    holder->SetPosition(linkButton->GetRect().WorldCenter());
  }
  // The hand and the hint keep towards the middle of the screen.
  const Vec3 target = GetNode()->ToLocal(holder->WorldCenter());
  const float up = target.y < 0 ? 1 : -1;
  hand->SetLocalScale(Vec3(target.x > 1 ? -1 : 1, -up, 1));
  // Whatever becomes of the link, the hint and its close button stay on screen.
  const float room = std::max(0.0f, (Get<LayoutRect>()->Height() - hint->Height()) / 2);
  const float y = target.y + up * (holder->Height() / 2 + kHintGap + hint->Height() / 2);
  hint->SetAnchoredPosition({0, Math::Clamp(y, -room, room)});
}

}  // namespace Varrow
