/*
 * Clones a toast onto the game canvas for each request and lets it time itself out. `Show` sets
 * the delay first; `ShowInstance` then restarts the timer and plays the showing, and `OnUpdate`
 * counts up until it calls `HideInstance`, which schedules the node's destruction. Toasts join a
 * shared list in `OnCreate` and leave it in `OnDestroyed`, and `IsShowing` searches that list.
 */
#include "game/ui/ui_toast_message.h"

#include <algorithm>

#include "game/data/factory.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/states/ui_show_hide.h"

namespace Varrow {
namespace {

using namespace Quorvel;

std::vector<UiToastMessage*>& All() {
  // Never freed, so a toast destroyed while the program exits still finds a list to leave.
  static auto& all = *new std::vector<UiToastMessage*>;
  return all;
}

}  // namespace

Ref<UiToastMessage> UiToastMessage::Show(std::string_view text, bool autoHide, std::optional<float> overrideDelay) {
  const Ref<Node> object = Clone(Factory::Instance().toastMessagePrefab, GameManager::GetCanvas()->GetNode());
  const Ref<UiToastMessage> toast = object->Get<UiToastMessage>();
  if (overrideDelay) toast->hideDelay = *overrideDelay;
  toast->ShowInstance(text, autoHide);
  return toast;
}

Ref<UiToastMessage> UiToastMessage::ShowByKey(const std::string& key, bool autoHide,
                                              std::optional<float> overrideDelay) {
  return Show(Localization::LocalKit::Get(key), autoHide, overrideDelay);
}

bool UiToastMessage::IsShowing() { return std::ranges::any_of(All(), &UiToastMessage::isShowing); }

void UiToastMessage::Describe(Fields& fields) {
  fields("hideOnShowIfIsShowing", hideOnShowIfIsShowing);
  fields("hideDelay", hideDelay).AtLeast(0);
  fields("uiText", uiText).Required();
  fields("_OnShow", onShowEvent);
  fields("_OnHide", onHideEvent);
  fields("_OnEnable", onEnableEvent);
  fields("_OnDisable", onDisableEvent);
}

void UiToastMessage::ShowInstance(std::string_view text, bool hidesItself) {
  autoHide = hidesItself;
  isShowing = true;
  showingTimer = 0;
  SetActive(true);
  uiText->SetText(text);
  if (hideOnShowIfIsShowing) UiShowHide::HideAll(GetNode());
  UiShowHide::ShowAll(GetNode());
  onShowEvent.Raise();
}

void UiToastMessage::HideInstance() {
  isShowing = false;
  showingTimer = 0;
  // Destruction waits for as long as the hiding takes, in unscaled time, so it ends in a pause
  // too. With `isShowing` already false, `OnUpdate` does not call this again meanwhile.
  GetNode()->Destroy(UiShowHide::HideAll(GetNode()), Clock::Unscaled);
  onHideEvent.Raise();
}

void UiToastMessage::OnCreate() {
  All().push_back(this);
  // `ShowInstance` switches it on again.
  SetActive(false);
}

void UiToastMessage::OnUpdate() {
  if (!isShowing) return;
  showingTimer += Time::Delta();
  if (autoHide && showingTimer > hideDelay) HideInstance();
}

void UiToastMessage::OnDestroyed() { std::erase(All(), this); }

}  // namespace Varrow
