/*
 * Fills the trials tab by cloning one sample card for each chapter index below the head chapter,
 * then removes the sample and moves the footer and the unlock text behind the new cards.
 */
#include "game/screens/trials/state_trial.h"

#include "game/framework/localization/local_text.h"
#include "game/profile/profile.h"
#include "game/screens/navigator/navigator.h"
#include "game/screens/trials/ui_chapter_trial.h"

namespace Varrow {

void State_Trial::Describe(Fields& fields) {
  fields("statusBarPresenterFlag", statusBarPresenterFlag);
  fields("chapterTrialPrefab", chapterTrialPrefab).Required();
  fields("footerPanel", footerPanel).Required();
  fields("unlockText", unlockText).Required();
}

Ref<State_Trial> State_Trial::Setup() {
  for (int chapter = 0; chapter < Profile::HeadChapterIndex().value; ++chapter) {
    Clone(chapterTrialPrefab, chapterTrialPrefab->GetNode()->Parent())->Setup(chapter);
  }
  // The sample can go only after the loop, since each clone is made from it and takes its parent.
  // A head index of 3 gives cards 0, 1 and 2; an index of 0 gives none.
  chapterTrialPrefab->GetNode()->DestroyImmediately();
  footerPanel->SetAsLastSibling();
  unlockText->SetFormatedText(Profile::HeadChapter().value);
  unlockText->GetNode()->SetAsLastSibling();
  return this;
}

void State_Trial::Back() { Navigator::Back(); }

}  // namespace Varrow
