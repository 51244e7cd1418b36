/*
 * Shows a chapter's name and icon and starts the inherited timed close, or closes at once when the
 * chapter has no config.
 */
#include "game/screens/unlocks/popup_unlock_chapter.h"

#include "engine/canvas/image.h"
#include "game/data/factory.h"
#include "game/data/loaders/chapter_loader.h"
#include "game/framework/localization/local_text.h"

namespace Varrow {

void Popup_UnlockChapter::Describe(Fields& fields) {
  UnlockPopup::Describe(fields);
  fields("chapterNameText", chapterNameText).Required();
  fields("chapterIcon", chapterIcon).Required();
}

void Popup_UnlockChapter::Setup(int chapterIndex, std::function<void()> closed) {
  // Stored before the lookup, so that the early Back for a missing config still runs it.
  onClose = std::move(closed);
  const Shared<ChapterConfig> chapter = Factory::Chapter().GetChapterConfig(chapterIndex);
  if (!chapter) return Back();
  chapterNameText->SetText(chapter->chapterName);
  chapterIcon->SetSprite(chapter->chapterIcon);
  StartAutoClose();
}

}  // namespace Varrow
