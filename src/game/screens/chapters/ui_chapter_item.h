#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class Image;
class Sprite;

namespace Varrow {

// A chapter's card in the carousel.
class UiChapterItem final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(const Shared<Sprite>& chapterImage, bool isLock, bool isCommingSoon);
  void SetActive(bool active);  // of what it shows; it keeps its place in the row

 private:
  Ref<Node> panel;
  Ref<Node> unlockPanel;
  Ref<Node> lockPanel;
  Ref<Node> commingSoondPanel;
  Ref<Image> unlockImage;
  Ref<Image> lockImage;
  Ref<Image> commingSoondImage;
};

}  // namespace Varrow
