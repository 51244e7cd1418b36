/*
 * Fills the chapter number and the time on one chest of the strip.
 */
#include "game/screens/chests/ui_chapter_chest.h"

#include "game/framework/localization/local_text.h"

namespace Varrow {

void UiChapterChest::Describe(Fields& fields) {
  fields("chapterNumberText", chapterNumberText).Required();
  fields("chestTimeText", chestTimeText).Required();
}

void UiChapterChest::Setup(int chapterNumber, int chestTime) {
  chapterNumberText->SetFormatedText(chapterNumber);
  // Seconds become whole minutes, rounded down: 300 shows as 5, and 330 does too.
  chestTimeText->SetFormatedText(chestTime / 60);
}

}  // namespace Varrow
