/*
 * Fills a chapter's card: the title comes from the chapter config, and the state of its three
 * items from the profile. A claim in one item calls back into RefreshChapter, which sets up all
 * three again from the profile.
 */
#include "game/screens/trials/ui_chapter_trial.h"

#include "game/data/factory.h"
#include "game/data/loaders/chapter_loader.h"
#include "game/framework/localization/local_text.h"
#include "game/screens/trials/ui_trial_level_item.h"

namespace Varrow {

void UiChapterTrial::Describe(Fields& fields) {
  fields("title", title).Required();
  fields("level1", level1).Required();
  fields("level2", level2).Required();
  fields("level3", level3).Required();
}

void UiChapterTrial::Setup(int chapter) {
  chapterIndex = chapter;
  title->SetText(Factory::Chapter().GetChapterConfig(chapter)->chapterName);
  RefreshChapter();
}

void UiChapterTrial::RefreshChapter() {
  int trialIndex = 0;
  for (const Ref<UiTrialLevelItem>& level : {level1, level2, level3}) {
    // The place in the list is the trial index: level1 is trial 0 and level3 is trial 2.
    level->Setup(chapterIndex, trialIndex, Profile::Trial::GetTrailState(chapterIndex, trialIndex),
                 [card = Ref(this)] { card->RefreshChapter(); });
    ++trialIndex;
  }
}

}  // namespace Varrow
