#pragma once

#include "engine/scene/component.h"

class Image;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

// The selected chapter on the main menu: its name and picture, the record in it, and the price of a battle.
class UiMainChapterPanel final : public Component {
 public:
  void Describe(Fields& fields) override;
  void RefreshChapterInfo();

 private:
  using Label = Ref<Quorvel::Localization::LocalText>;

  Label chapterTitle;
  Label energyText;
  Label recordTimeText;
  Label clearedText;
  Ref<Node> note;  // the pill behind the record or the cleared label, hidden with both
  Ref<Image> chapterImage;
};

}  // namespace Varrow
