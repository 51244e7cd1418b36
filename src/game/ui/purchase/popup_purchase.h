#pragma once

#include <functional>
#include <string>

#include "game/framework/states/game_state.h"

class Button;
class Text;

namespace Varrow {

// A plain message about a purchase or a restore. Its texts are shown as they stand.
class Popup_Purchase final : public Quorvel::GameState {
 public:
  static Ref<Popup_Purchase> Open(const std::string& title, const std::string& description);

  void Describe(Fields& fields) override;

  // The callback runs when the player closes the popup.
  Ref<Popup_Purchase> Setup(const std::string& title, const std::string& description,
                            std::function<void()> callback = nullptr);

  // Only the texts; what runs on closing stays.
  void Say(const std::string& title, const std::string& description);

  void Back() override;

 private:
  void OnCreate() override;

  Ref<Text> title;
  Ref<Text> description;
  Ref<Button> closeButton;

  std::function<void()> callback;
};

}  // namespace Varrow
