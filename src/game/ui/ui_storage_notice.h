#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/ui/clear_spot.h"

class LayoutRect;
class Text;

namespace Varrow {

// A banner over every screen and popup, in battle too, that tells the player, while a save keeps failing, that their
// progress can't be saved and why. It takes no touch, so play goes on beneath it, and it stands where it hides no
// control and nothing there is to read. It goes once a save holds.
class UiStorageNotice final : public Component {
 public:
  // The start-up hook: puts the one banner over the canvas of the screens.
  static void Initialize();

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void Place(bool now);

  Ref<LayoutRect> spot;  // holds the banner, and moves it clear of what is under it
  Ref<Node> banner;
  Ref<Text> uiText;
  ClearSpot clearSpot;

  std::string shown;   // the text on the banner, empty while it is hidden
  double goneAt = -1;  // real seconds at which a hiding banner is switched off, or below 0
};

}  // namespace Varrow
