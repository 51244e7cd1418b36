#pragma once

#include <functional>

#include "engine/scene/methods.h"
#include "game/framework/states/base.h"

class Button;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class IEventProperty;

// One event on the side bar: its time left and its marker. It hides once the event is over.
class UiEventCenterEventButton final : public Quorvel::Base {
 public:
  void Describe(Fields& fields) override;

  Ref<UiEventCenterEventButton> Setup(std::function<void()> onClick, IEventProperty* event);
  void UpdateNotify();

 private:
  Routine CountDown();

  Ref<Button> button;
  Ref<Quorvel::Localization::LocalText> remainTimeText;
  Ref<Node> notify;
  IEventProperty* eventProperty = nullptr;  // lives for the run
  RoutineHandle countDown;
};

// The main menu's way to the start-of-life events: it opens and closes a side bar with one button for each.
class UiEventCenterButton final : public Quorvel::Base {
 public:
  void Describe(Fields& fields) override;

  void Setup();
  void UpdateNotify();
  void ToggleEventSideBar();
  void OpenBar();
  void CloseBar();
  bool IsOpen() const { return isOpen; }

 private:
  Ref<Button> button;
  Ref<Node> notify;
  Ref<UiEventCenterEventButton> rookieLogin;
  Ref<UiEventCenterEventButton> serverLaunch;
  BindableEvent<> onOpen;
  BindableEvent<> onClose;
  bool isOpen = false;
};

}  // namespace Varrow
