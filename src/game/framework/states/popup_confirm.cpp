/*
 * Fills in a popup's message and buttons and reports the answer once. The setup overloads end in
 * the one that stores the callback and captions, and a text by key is looked up first and then
 * treated like a literal message. Both buttons and the back key lead to Close, which takes the
 * back step before it calls the callback.
 */
#include "game/framework/states/popup_confirm.h"

#include "engine/canvas/button.h"
#include "game/framework/ext/button_ex.h"
#include "game/framework/ext/scene_node_ex.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/states/ui_show_hide.h"

namespace Quorvel {
namespace {

void ShowButton(Ref<Button> button, const std::string& caption) {
  button->SetActive(!caption.empty());
  if (!caption.empty()) ButtonEx::SetText(button, caption);
}

}  // namespace

void Popup_Confirm::Describe(Fields& fields) {
  fields("descLabel", descLabel).Required();
  fields("okButton", okButton).Required();
  fields("cancelButton", cancelButton).Required();
  fields("decoration", decoration);
}

Ref<Popup_Confirm> Popup_Confirm::Setup(const Caption& ok, const Caption& cancel, Callback callback) {
  callbackFunc = std::move(callback);
  // A caption of true holds no text and so becomes "OK", while false holds an empty one, which
  // hides the button.
  ShowButton(okButton, ok.Or("OK"));
  ShowButton(cancelButton, cancel.Or("Cancel"));
  return this;
}

Ref<Popup_Confirm> Popup_Confirm::Setup(std::string_view message, const Caption& ok, const Caption& cancel,
                                        Callback callback) {
  Setup(ok, cancel, std::move(callback));
  // An empty list is still a list, so the message is formatted and "{{" comes out as one brace.
  return SetText(message, std::vector<FormatArgument>());
}

Ref<Popup_Confirm> Popup_Confirm::SetupByKey(const std::string& key, const Caption& ok, const Caption& cancel,
                                             Callback callback) {
  return Setup(Localization::LocalKit::Get(key), ok, cancel, std::move(callback));
}

Ref<Popup_Confirm> Popup_Confirm::SetText(std::string_view message,
                                          const std::optional<std::vector<FormatArgument>>& arguments) {
  descLabel->SetText(arguments ? FormatList(message, *arguments) : std::string(message));
  return this;
}

Ref<Popup_Confirm> Popup_Confirm::SetTextByKey(const std::string& key,
                                               const std::optional<std::vector<FormatArgument>>& arguments) {
  return SetText(Localization::LocalKit::Get(key), arguments);
}

Ref<Popup_Confirm> Popup_Confirm::SetDecoration(int index) {
  if (decoration) SceneNodeEx::SetActiveChild(decoration, index);
  return this;
}

void Popup_Confirm::Close(bool answer) {
  // Taken out first, so a second Close during the hide animation finds nothing to call, and a
  // callback that sets this popup up again does not lose its new one.
  const Callback callback = std::exchange(callbackFunc, nullptr);
  // This class's own Back() calls Close, so calling that here would recurse without end.
  GameManager::Back(this);
  if (callback) callback(answer);
}

void Popup_Confirm::OnCreate() {
  okButton->onClick.Subscribe(this, [this] { Close(true); });
  cancelButton->onClick.Subscribe(this, [this] { Close(false); });
}

// A popup that was closed in the frame it opened in stays hidden.
void Popup_Confirm::OnStart() {
  if (GameManager::IsOpen(this)) UiShowHide::ShowAll(GetNode());
}

}  // namespace Quorvel
