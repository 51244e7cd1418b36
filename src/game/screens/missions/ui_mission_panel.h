#pragma once

#include <functional>

#include "game/framework/states/base.h"

class Button;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// One tab of the mission centre. Its header has a selected and a deselected look; the selected panel is drawn on top.
class UiMissionPanel : public Quorvel::Base {
 public:
  void Describe(Fields& fields) override;

  virtual void Select();
  virtual void Deselect();
  bool IsSelected() const { return isSelected; }

 protected:
  void OnStart() override;
  // At once, then every second while the panel is active.
  void StartRemainTime(std::function<int()> remaining);

  Ref<Node> selectedButton;
  Ref<Button> deselectButton;
  Ref<Node> notify;
  Ref<Quorvel::Localization::LocalText> remainTimeText;  // none for a panel without a countdown
  std::function<void()> onSelect;
  std::function<void()> onDeselect;

 private:
  Routine CountDown(std::function<int()> remaining);

  bool isSelected = false;
  RoutineHandle countDown;
};

}  // namespace Varrow
