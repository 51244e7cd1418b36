#pragma once

#include <functional>

#include "game/screens/unlocks/unlock_popup.h"

class Image;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// Announces a chapter, and closes itself.
class Popup_UnlockChapter final : public UnlockPopup {
 public:
  void Describe(Fields& fields) override;

  void Setup(int chapterIndex, std::function<void()> closed);  // `closed` may be empty

 private:
  Ref<Quorvel::Localization::LocalText> chapterNameText;
  Ref<Image> chapterIcon;
};

}  // namespace Varrow
