#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Text;

namespace Varrow {

// A banner over every screen and popup, in battle too, that tells the player what they must know about the game's
// files: while a save keeps failing, that progress can't be saved and why; and whatever else is posted here. It takes
// no touch, so play goes on beneath it, and it goes when nothing is left to tell.
class UiStorageNotice final : public Component {
 public:
  // The start-up hook: puts the one banner over the canvas of the screens.
  static void Initialize();

  // A line under a key of the caller's, shown until it is withdrawn; posting the key again replaces its line.
  static void Post(std::string_view key, std::string line);
  static void Withdraw(std::string_view key);
  // What the banner tells now, in order: the save's trouble first.
  static std::vector<std::string> Lines();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  Ref<Node> banner;
  Ref<Text> uiText;

  std::string shown;   // the text on the banner, empty while it is hidden
  double goneAt = -1;  // real seconds at which a hiding banner is switched off, or below 0
};

}  // namespace Varrow
