#pragma once

#include "engine/scene/component.h"

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class UiTrialLevelItem;

// A cleared chapter's card, with its three trials.
class UiChapterTrial final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(int chapter);
  void RefreshChapter();

 private:
  Ref<Quorvel::Localization::LocalText> title;
  Ref<UiTrialLevelItem> level1;
  Ref<UiTrialLevelItem> level2;
  Ref<UiTrialLevelItem> level3;

  int chapterIndex = 0;
};

}  // namespace Varrow
