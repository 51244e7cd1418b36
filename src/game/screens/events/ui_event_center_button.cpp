/*
 * Runs the menu's side bar of events. Setup gives each event button the logic that tells its time
 * left and its claims, and a tap that opens the matching popup; closing that popup calls back to
 * refresh the markers. The main button flips isOpen and raises onOpen or onClose, so the bar
 * itself is moved by whatever listens to them.
 */
#include "game/screens/events/ui_event_center_button.h"

#include "engine/canvas/button.h"
#include "game/data/helpers/countdown_text.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/events/event_center_logic.h"
#include "game/meta/events/rookie_login_logic.h"
#include "game/meta/events/server_launch_logic.h"
#include "game/screens/events/popup_rookie_login.h"
#include "game/screens/events/popup_server_launch.h"

namespace Varrow {
namespace {

using Quorvel::GameManager;

// The cast cuts off the fraction: 59.9 shows as 59, and -0.5 as 0.
std::string TimeText(double seconds) {
  return Utils::GetFormattedTextTime(static_cast<float>(static_cast<int64_t>(seconds)));
}

}  // namespace

void UiEventCenterEventButton::Describe(Fields& fields) {
  fields("button", button).Required();
  fields("remainTimeText", remainTimeText).Required();
  fields("notify", notify).Required();
}

Ref<UiEventCenterEventButton> UiEventCenterEventButton::Setup(std::function<void()> onClick, IEventProperty* event) {
  eventProperty = event;
  button->onClick.Clear();
  button->onClick.Subscribe(this, [onClick] { onClick(); });
  // A second Setup would otherwise leave two loops running.
  countDown.Stop();
  SetActive(eventProperty->RemainSeconds() >= 0);  // a clock set back can bring a finished event back
  if (GetNode()->ActiveInHierarchy()) countDown = Run(CountDown());
  return this;
}

// Each pass writes the text before the check, and 0 still counts as running. Below 0 the button
// hides itself and the loop ends until the next Setup.
Routine UiEventCenterEventButton::CountDown() {
  while (true) {
    const double remaining = eventProperty->RemainSeconds();
    remainTimeText->SetFormatedText(TimeText(remaining));
    if (remaining < 0) {
      SetActive(false);
      co_return;
    }
    co_await Seconds(1);
  }
}

void UiEventCenterEventButton::UpdateNotify() {
  // Before Setup there is no event, and the marker stays off.
  notify->SetActive(eventProperty && eventProperty->CanClaimAnyReward());
}

void UiEventCenterButton::Describe(Fields& fields) {
  fields("button", button).Required();
  fields("notify", notify).Required();
  fields("rookieLogin", rookieLogin).Required();
  fields("serverLaunch", serverLaunch).Required();
  fields("onOpen", onOpen);
  fields("onClose", onClose);
}

void UiEventCenterButton::Setup() {
  button->onClick.Clear();
  button->onClick.Subscribe(this, [this] { ToggleEventSideBar(); });
  const Ref<UiEventCenterButton> self = this;
  // The popup calls this when it closes, and the button may be gone by then, hence the test.
  const auto refresh = [self] {
    if (self) self->UpdateNotify();
  };
  rookieLogin->Setup([refresh] { GameManager::OpenPopup<Popup_RookieLogin>()->Setup(refresh); },
                     EventCenterLogic::RookieLogin());
  serverLaunch->Setup([refresh] { GameManager::OpenPopup<Popup_ServerLaunch>()->Setup(refresh); },
                      EventCenterLogic::ServerLaunch());
  UpdateNotify();
  if (isOpen) CloseBar();  // the menu is set up anew with the bar shut, so a tap always opens it
  isOpen = false;
  SetActive(EventCenterLogic::IsAnyEventActive());
}

void UiEventCenterButton::UpdateNotify() {
  notify->SetActive(EventCenterLogic::CanClaimAnyReward());
  rookieLogin->UpdateNotify();
  serverLaunch->UpdateNotify();
}

void UiEventCenterButton::ToggleEventSideBar() {
  if (isOpen) {
    onClose.RaiseGuarded();
  } else {
    OpenBar();
  }
  isOpen = !isOpen;
}

void UiEventCenterButton::OpenBar() {
  onOpen.RaiseGuarded();
  rookieLogin->UpdateNotify();
  serverLaunch->UpdateNotify();
}

// Raises the event but leaves isOpen alone; that is up to ToggleEventSideBar and Setup.
void UiEventCenterButton::CloseBar() { onClose.RaiseGuarded(); }

}  // namespace Varrow
