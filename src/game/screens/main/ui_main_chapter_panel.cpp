/*
 * Redraws the chapter panel from the profile and the balance data, reading both anew on each call.
 * The selected chapter is compared with the head chapter to choose between the cleared label, the
 * record time and neither.
 */
#include "game/screens/main/ui_main_chapter_panel.h"

#include "engine/canvas/image.h"
#include "engine/core/date_time.h"
#include "game/data/balance/battle_lookups.h"
#include "game/data/factory.h"
#include "game/data/loaders/chapter_loader.h"
#include "game/framework/localization/local_text.h"
#include "game/profile/profile.h"

namespace Varrow {

void UiMainChapterPanel::Describe(Fields& fields) {
  fields("chapterTitle", chapterTitle).Required();
  fields("energyText", energyText).Required();
  fields("recordTimeText", recordTimeText).Required();
  fields("clearedText", clearedText).Required();
  fields("note", note);
  fields("chapterImage", chapterImage).Required();
}

void UiMainChapterPanel::RefreshChapterInfo() {
  namespace Balance = BalanceKit::BalanceUtils::Battle;
  const int selected = Profile::SelectionChapterIndex().value;
  const int head = Profile::HeadChapterIndex().value;
  const int record = Profile::HeadChapterRecordTime().value;

  const Shared<ChapterConfig> chapter = Factory::Chapter().GetChapterConfig(selected);
  chapterTitle->SetText(chapter->chapterName);
  chapterImage->SetSprite(chapter->chapterIcon);
  energyText->SetText(std::to_string(Balance::RequiredEnergyToPlayCampaign().value));

  // Chapters before the head are cleared. The head itself counts once its record exceeds the
  // duration: with a duration of 900, a record of 900 is not enough but 901 is.
  const bool cleared = selected < head || (selected == head && Balance::GetDuration(GameMode::Campaign, head) < record);
  // A chapter not yet played has no best time to show.
  const bool hasRecord = selected == head && !cleared && record > 0;
  clearedText->SetActive(cleared);
  recordTimeText->SetActive(hasRecord);
  // The one optional field of the panel, hence the null check.
  if (note) note->SetActive(cleared || hasRecord);
  // Set even while hidden; 125 seconds becomes 02:05.
  recordTimeText->SetFormatedText(TimeSpan::FromSeconds(record).ToString("mm':'ss"));
}

}  // namespace Varrow
