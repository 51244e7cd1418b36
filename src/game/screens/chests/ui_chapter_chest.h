#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// One chest of the strip, with the chapter and the time that earn it.
class UiChapterChest final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(int chapterNumber, int chestTime);  // seconds

 private:
  Ref<Quorvel::Localization::LocalText> chapterNumberText;
  Ref<Quorvel::Localization::LocalText> chestTimeText;
};

}  // namespace Varrow
