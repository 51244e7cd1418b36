#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/format.h"
#include "game/framework/states/game_state.h"

class Button;

namespace Quorvel {

namespace Localization {
class LocalText;
}

// A message with up to two buttons. The callback hears which was chosen, once the popup has begun to close; the back
// key counts as Cancel. Every message is formatted, so a literal brace in one is written twice.
class Popup_Confirm final : public GameState {
 public:
  using Callback = std::function<void(bool)>;

  // A button's text, of which an empty one hides it; or whether it shows, as "OK" or "Cancel".
  class Caption {
   public:
    Caption(const char* text) : text(text ? text : "") {}
    Caption(std::string text) : text(std::move(text)) {}
    template <std::same_as<bool> Flag>
    Caption(Flag shown) : text(shown ? std::nullopt : std::optional(std::string())) {}

    std::string Or(const char* standard) const { return text.value_or(standard); }

   private:
    std::optional<std::string> text;
  };

  void Describe(Fields& fields) override;

  Ref<Popup_Confirm> Setup(const Caption& ok, const Caption& cancel, Callback callback);
  Ref<Popup_Confirm> Setup(std::string_view message, const Caption& ok, const Caption& cancel, Callback callback);
  Ref<Popup_Confirm> SetupByKey(const std::string& key, const Caption& ok, const Caption& cancel, Callback callback);

  // Without a list of arguments the message is shown as it stands.
  Ref<Popup_Confirm> SetText(std::string_view message, const std::optional<std::vector<FormatArgument>>& arguments);
  Ref<Popup_Confirm> SetTextByKey(const std::string& key, const std::optional<std::vector<FormatArgument>>& arguments);
  Ref<Popup_Confirm> SetDecoration(int index);

  void Close(bool answer);
  void Back() override { Close(false); }

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<Localization::LocalText> descLabel;
  Ref<Button> okButton;
  Ref<Button> cancelButton;
  Ref<Node> decoration;  // its children are alternatives

  Callback callbackFunc;
};

}  // namespace Quorvel
