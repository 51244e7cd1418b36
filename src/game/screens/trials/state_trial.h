/*
 * Declares a game state that keeps the navigator and the status bar on screen and gets its cards
 * from a Setup call.
 */
#pragma once

#include "game/framework/states/game_state.h"
#include "game/ui/bar_properties.h"

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class UiChapterTrial;

// The trials tab: a card for each cleared chapter.
class State_Trial final : public Quorvel::GameState, public INavigatorProperty, public IStatusBarProperty {
 public:
  void Describe(Fields& fields) override;

  bool CanShowNavigator() const override { return true; }
  bool CanShowStatusBar() const override { return true; }
  StatusBarPresenterFlag StatusBarPresentersFlag() const override { return statusBarPresenterFlag; }

  // Call it once for an instance: it destroys the sample that it clones, so a second call would
  // have nothing to clone. It returns this state, so the call can be chained.
  Ref<State_Trial> Setup();

  void Back() override;

 private:
  StatusBarPresenterFlag statusBarPresenterFlag{};
  Ref<UiChapterTrial> chapterTrialPrefab;  // the sample, gone after Setup
  Ref<Node> footerPanel;
  Ref<Quorvel::Localization::LocalText> unlockText;
};

}  // namespace Varrow
