/*
 * Declares the popup in which a chapter is picked. Its opener calls Setup to fill it and learns
 * through the callback that it is closing.
 */
#pragma once

#include <functional>

#include "game/framework/states/game_state.h"

class Button;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class SwipeController;
class UiChapterItem;

// Lets the player choose among the chapters reached.
class Popup_ChapterSelection final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  // Call it once: it uses up the sample card and subscribes to the buttons. It returns the popup
  // itself, for chaining.
  Ref<Popup_ChapterSelection> Setup(std::function<void()> wentBack);

  void Back() override;

 private:
  void OnStart() override { Run(StartCarousel()); }

  Routine StartCarousel();
  void OnChangeChapter(int index);
  void HidePanel();
  void OnSelectClick();

  Ref<Node> chapterNamePanel;
  Ref<Node> chapterDescriptionPanel;
  Ref<Quorvel::Localization::LocalText> chapterName;
  Ref<Quorvel::Localization::LocalText> chapterDescription;
  Ref<Quorvel::Localization::LocalText> lockText;
  Ref<Button> selectButton;
  Ref<Button> backButton;
  Ref<SwipeController> swipeController;
  Ref<UiChapterItem> chapterItem;  // the sample, gone after Setup

  // Emptied when it is called.
  std::function<void()> onBack;
  // The last existing chapter that was shown, which may be locked. Only the select button saves
  // it.
  int chapterSelectionIndex = 0;
};

}  // namespace Varrow
