/*
 * Shows a chapter's card with one of three faces: open, locked or coming soon.
 */
#include "game/screens/chapters/ui_chapter_item.h"

#include "engine/canvas/image.h"
#include "engine/scene/scene.h"

namespace Varrow {

void UiChapterItem::Describe(Fields& fields) {
  fields("panel", panel).Required();
  fields("unlockPanel", unlockPanel).Required();
  fields("lockPanel", lockPanel).Required();
  fields("commingSoondPanel", commingSoondPanel).Required();
  fields("unlockImage", unlockImage).Required();
  fields("lockImage", lockImage).Required();
  fields("commingSoondImage", commingSoondImage).Required();
}

void UiChapterItem::Setup(const Shared<Sprite>& chapterImage, bool isLock, bool isCommingSoon) {
  // Each face has an image of its own, so all three get the picture, whichever is shown.
  for (const Ref<Image>& image : {unlockImage, lockImage, commingSoondImage}) image->SetSprite(chapterImage);
  // Coming soon wins over locked, so exactly one face is active: a chapter that is both shows only
  // the coming-soon one.
  commingSoondPanel->SetActive(isCommingSoon);
  lockPanel->SetActive(!isCommingSoon && isLock);
  unlockPanel->SetActive(!isCommingSoon && !isLock);
}

void UiChapterItem::SetActive(bool active) { panel->SetActive(active); }

}  // namespace Varrow
