/*
 * Runs one tab, from a tap to the action it stands for. Setup hands over the actions and the badge
 * conditions; a tap then goes through Select to ForceSelect, which plays a clip, runs the action
 * and raises an event. SetLockState depends on Setup having run, since it locks a tab that has no
 * action whatever it is asked.
 */
#include "game/screens/navigator/navigate_button.h"

#include "engine/animation/clip_player.h"
#include "engine/assets/problems.h"
#include "engine/canvas/button.h"
#include "game/framework/localization/local_text.h"
#include "game/screens/navigator/navigator.h"

namespace Varrow {

void NavigateButton::Describe(Fields& fields) {
  fields("button", button).Required();
  fields("icon", icon).Required();
  fields("text", text).Required();
  fields("activePanel", activePanel).Required();
  fields("lockPanel", lockPanel).Required();
  fields("notify", notify);
  fields("notify2", notify2);
  fields("anim", anim).Required();
  fields("selectedClip", selectedClip);
  fields("deselectedClip", deselectedClip);
  fields("_onSelect", selected);
  fields("_onDeselect", deselected);
}

void NavigateButton::Check(Problems& problems) const {
  for (const std::string& clip : {selectedClip, deselectedClip}) {
    // An unset `anim` passes here, because Describe already marks it as required.
    problems.Require(clip.empty() || !anim || anim->Clip(clip), "there is no clip \"{}\"", clip);
  }
}

void NavigateButton::Setup(Action selectAction, Action lockAction, Condition condition, Condition condition2) {
  onSelect = std::move(selectAction);
  onLockClick = std::move(lockAction);
  notifyCondition = std::move(condition);
  notifyCondition2 = std::move(condition2);
}

void NavigateButton::OnStart() {
  button->onClick.Subscribe(this, [this] { Select(); });
}

void NavigateButton::Select() {
  if (Navigator::Interactable()) ForceSelect();
}

// A locked tab runs only its lock action, with no clip and no event. `onSelect` is tested as well,
// because `isLocked` stays false until SetLockState is first called.
void NavigateButton::ForceSelect() {
  if (isLocked && onLockClick) onLockClick();
  if (isLocked || !onSelect) return;
  PlayClip(selectedClip);
  onSelect();
  selected.Raise();
}

void NavigateButton::Deselect() {
  if (isLocked) return;
  PlayClip(deselectedClip);
  deselected.Raise();
}

void NavigateButton::PlayClip(const std::string& clip) {
  if (!clip.empty()) anim->Play(clip);
}

void NavigateButton::SetLockState(bool locked) {
  isLocked = locked || !onSelect;
  lockPanel->SetActive(isLocked);
  activePanel->SetActive(!isLocked);
  text->SetActive(!isLocked);
  icon->SetActive(!isLocked);
}

void NavigateButton::CheckNotify() {
  // The condition is tested before it is called, since calling an empty std::function throws.
  // Without a condition the badge is hidden.
  if (notify) notify->SetActive(notifyCondition && notifyCondition());
  if (notify2) notify2->SetActive(notifyCondition2 && notifyCondition2());
}

}  // namespace Varrow
