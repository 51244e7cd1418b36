/*
 * Builds a card for each chapter by cloning a sample, and keeps the texts and buttons around the
 * carousel in step with the card at rest. A press on the carousel hides them, and the end of a
 * snap brings them back through OnChangeChapter. The choice stays in the popup until the select
 * button writes it to the profile, so going back by the back button changes nothing there.
 */
#include "game/screens/chapters/popup_chapter_selection.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/loaders/chapter_loader.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/states/ui_show_hide.h"
#include "game/profile/profile.h"
#include "game/screens/chapters/swipe_controller.h"
#include "game/screens/chapters/ui_chapter_item.h"

namespace Varrow {

using Quorvel::GameManager;
using Quorvel::UiShowHide;

namespace {

constexpr std::string_view kComingSoon = "Coming Soon";

int CardCount() { return static_cast<int>(Factory::Chapter().GetAll().size()); }
// The head chapter itself is open: with a head of 2, cards 0 to 2 are open and 3 is locked.
bool IsLocked(int index) { return Profile::HeadChapterIndex().value < index; }
// A chapter can have its data and still be announced only: with a maximum of 5, cards 0 to 4 exist
// and 5 is coming soon.
bool IsComingSoon(int index) { return index >= Config::MetaData().player.maxChapter; }

}  // namespace

void Popup_ChapterSelection::Describe(Fields& fields) {
  fields("chapterNamePanel", chapterNamePanel).Required();
  fields("chapterDescriptionPanel", chapterDescriptionPanel).Required();
  fields("chapterName", chapterName).Required();
  fields("chapterDescription", chapterDescription).Required();
  fields("lockText", lockText).Required();
  fields("selectButton", selectButton).Required();
  fields("backButton", backButton).Required();
  fields("swipeController", swipeController).Required();
  fields("chapterItem", chapterItem).Required();
}

Ref<Popup_ChapterSelection> Popup_ChapterSelection::Setup(std::function<void()> wentBack) {
  onBack = std::move(wentBack);
  backButton->onClick.Subscribe(this, [this] { Back(); });
  selectButton->onClick.Subscribe(this, [this] { OnSelectClick(); });

  for (int index = 0; index < CardCount(); ++index) {
    Clone(chapterItem, chapterItem->GetNode()->Parent())
        ->Setup(Factory::Chapter().GetAll().at(index)->chapterIcon, IsLocked(index), IsComingSoon(index));
  }
  // It must be gone before StartCarousel takes the content's children for its items, or the sample
  // would count as a card and shift the indices.
  chapterItem->GetNode()->DestroyImmediately();

  // The saved index may lie outside the present list: a saved 9 among 6 cards becomes 5, which
  // OnChangeChapter then moves on to 4.
  chapterSelectionIndex = std::clamp<int>(Profile::SelectionChapterIndex().value, 0, CardCount() - 1);
  swipeController->ScrollTo(chapterSelectionIndex);
  // Called directly as well, so that the texts need not wait for the scroll to end.
  OnChangeChapter(chapterSelectionIndex);
  return this;
}

void Popup_ChapterSelection::Back() {
  // Emptied as it is read, so the callback runs once at most, and before the popup closes.
  if (const auto wentBack = std::exchange(onBack, nullptr)) wentBack();
  GameState::Back();
}

Routine Popup_ChapterSelection::StartCarousel() {
  // The wait gives Setup time to make the cards before the carousel collects them.
  co_await NextFrame();
  swipeController->Setup();
  swipeController->OnPointerDownAction.Subscribe(this, [this] { HidePanel(); });
  swipeController->OnSnapItem.Subscribe(this, [this](int index) { OnChangeChapter(index); });
}

void Popup_ChapterSelection::OnChangeChapter(int index) {
  if (!GameManager::IsOpen(this)) return;  // a snap can end while the popup fades
  // The last card can be glimpsed but not rested on: of 6 cards, a snap to 5 scrolls back to 4,
  // and the end of that snap calls this method again. A single card is left alone, as there is
  // none before it.
  if (index + 1 == CardCount() && index > 0) return swipeController->ScrollTo(index - 1);  // the teaser

  const bool exists = !IsComingSoon(index);
  if (exists) {
    const ChapterConfig& chapter = *Factory::Chapter().GetAll().at(index);
    // Moves on to locked chapters too, but the select button is hidden for those. A coming-soon
    // card leaves the earlier choice in place.
    chapterSelectionIndex = index;
    chapterName->SetText(chapter.chapterName);
    chapterDescription->SetText(chapter.chapterDescription);
    lockText->SetFormatedText(index);  // the number of the chapter before it
  } else {
    chapterName->SetText(kComingSoon);
    chapterDescription->SetText(kComingSoon);
  }
  UiShowHide::ShowAll(chapterNamePanel);
  UiShowHide::ShowAll(chapterDescriptionPanel);
  // At most one of the two shows: the button on an open chapter, the lock text on a locked one,
  // and neither on a coming-soon card.
  UiShowHide::SetVisible(selectButton->GetNode(), exists && !IsLocked(index));
  UiShowHide::SetVisible(lockText->GetNode(), exists && IsLocked(index));
}

void Popup_ChapterSelection::HidePanel() {
  UiShowHide::HideAll(chapterNamePanel);
  UiShowHide::HideAll(chapterDescriptionPanel);
  UiShowHide::HideAll(selectButton->GetNode());
  UiShowHide::HideAll(lockText->GetNode());
}

void Popup_ChapterSelection::OnSelectClick() {
  // Saved before Back, so that the callback already finds the new choice in the profile.
  Profile::SetSelectionChapterIndex(static_cast<int16_t>(chapterSelectionIndex));
  Back();
}

}  // namespace Varrow
