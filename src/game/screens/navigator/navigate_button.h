#pragma once

#include <functional>
#include <string>

#include "game/framework/states/base.h"

class Button;
class ClipPlayer;
class Image;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// One tab of the navigator.
class NavigateButton final : public Quorvel::Base {
 public:
  using Action = std::function<void()>;
  using Condition = std::function<bool()>;

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;

  // Without `onSelect` the tab has no screen, and stays locked.
  void Setup(Action onSelect, Action onLockClick = {}, Condition notifyCondition = {}, Condition notifyCondition2 = {});

  void Select();  // unless the bar ignores taps
  void ForceSelect();
  void Deselect();

  bool IsLocked() const { return isLocked; }
  void SetLockState(bool locked);
  void CheckNotify();

  Ref<Button> GetButton() const { return button; }

 private:
  void OnStart() override;
  void PlayClip(const std::string& clip);

  Ref<Button> button;
  Ref<Image> icon;
  Ref<Quorvel::Localization::LocalText> text;
  Ref<Node> activePanel;
  Ref<Node> lockPanel;
  Ref<Node> notify;
  Ref<Node> notify2;
  Ref<ClipPlayer> anim;
  std::string selectedClip;  // names of clips of `anim`; empty for none
  std::string deselectedClip;
  BindableEvent<> selected;
  BindableEvent<> deselected;

  Action onSelect;
  Action onLockClick;
  Condition notifyCondition;
  Condition notifyCondition2;
  bool isLocked = false;
};

}  // namespace Varrow
