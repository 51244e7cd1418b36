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

constexpr float kHintGap = 130;    // layout units between the link and the hint: room for the hand
constexpr float kSubjectGap = 16;  // and between the hint and what the step is about
constexpr float kTipGap = 10;      // beyond the link's edge, to the hand's tip: the link's words stay in sight

// In the panel's own units, about its middle.
Rect LocalBox(const LayoutRect& panel, const LayoutRect& part) {
  const Rect screen = part.ScreenRect();
  Rect box = Rect::Around(panel.ScreenToLocal(screen.min), Vec2(0));
  box.Include(panel.ScreenToLocal(screen.max));
  return box;
}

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
  fields("subject", subject);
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

// The hint stands above or below the link, never over it nor over the step's subject: towards the middle of the screen
// when there is room there, else on the other side. Whatever becomes of the link, the hint and its close button stay
// on screen; a hint that has room on neither side is a layout to mend, and is logged.
void UiTutorialPanel::FollowLinkButton() {
  if (linkButton) {
    holder->SetSize(linkButton->GetRect().Size());
    holder->SetPosition(linkButton->GetRect().WorldCenter());
  }
  const LayoutRect& panel = *Get<LayoutRect>();
  const Rect link = LocalBox(panel, *holder);
  Rect target = link;
  if (subject && subject->GetNode()->ActiveInHierarchy()) {
    const Rect around = LocalBox(panel, *subject);
    target.Include(around.min);
    target.Include(around.max);
  }
  const float half = hint->Height() / 2;
  const float room = std::max(0.0f, panel.Height() / 2 - half);  // the farthest the hint's middle may stand off centre
  const float above = std::max(link.max.y + kHintGap, target.max.y + kSubjectGap) + half;
  const float below = std::min(link.min.y - kHintGap, target.min.y - kSubjectGap) - half;
  const bool upFirst = link.Center().y < 0;
  const float first = upFirst ? above : below;
  const float second = upFirst ? below : above;
  const auto fits = [room](float y) { return std::abs(y) <= room; };
  const float y = fits(first) ? first : fits(second) ? second : Math::Clamp(first, -room, room);
  hint->SetAnchoredPosition({0, y});
  // The hand comes from the hint's side, and points at the link's edge there rather than into it, so that it covers
  // neither the caption nor a price beneath it.
  const float up = y > link.Center().y ? 1 : -1;
  hand->SetLocalScale(Vec3(link.Center().x > 1 ? -1 : 1, -up, 1));
  if (const Ref<LayoutRect> tip = hand->Get<LayoutRect>()) {
    tip->SetAnchoredPosition({0, up * (holder->Height() / 2 + kTipGap)});
  }

  const Rect screen = Rect::Around(Vec2(0), panel.Size());
  const bool crowded = !fits(first) && !fits(second) && target.Overlaps(screen);
  if (crowded && !crowding && Busy()) {
    Log::Error("[Tutorial] The hint of {} step {} has no room beside what it points at", EnumName(feature),
               static_cast<int>(step));
  }
  crowding = crowded && Busy();
}

}  // namespace Varrow
