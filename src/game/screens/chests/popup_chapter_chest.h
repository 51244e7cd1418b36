#pragma once

#include <functional>

#include "game/framework/states/game_state.h"
#include "game/ui/bar_properties.h"

class Button;
class ClipPlayer;
class UiRewardPanel;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class UiChapterChest;

// The chests that surviving earns. They are claimed one after another, across all chapters: the strip shows the last
// one claimed, the next, and the one after it.
class Popup_ChapterChest final : public Quorvel::GameState, public IStatusBarProperty {
 public:
  static bool CanChapterChestRewardClaim();

  void Describe(Fields& fields) override;

  bool CanShowStatusBar() const override { return true; }
  StatusBarPresenterFlag StatusBarPresentersFlag() const override { return statusBarPresenterFlag; }

  Ref<Popup_ChapterChest> Setup(std::function<void()> closed);
  void RefreshPanel();
  void Claim();

  void Back() override;

 private:
  StatusBarPresenterFlag statusBarPresenterFlag{};
  Ref<Button> backButton;
  Ref<Quorvel::Localization::LocalText> topDescriptionText;
  Ref<Quorvel::Localization::LocalText> bottomDescriptionText;
  Ref<Button> claimRewardButton;
  Ref<UiRewardPanel> rewardPanel;
  Ref<ClipPlayer> slidingAnimation;  // "slide" moves the strip on by a chest, "rest" puts it back
  Ref<UiChapterChest> uiChapterChestLeft;
  Ref<UiChapterChest> uiChapterChestCenter;
  Ref<UiChapterChest> uiChapterChestRight;

  std::function<void()> onClose;
};

}  // namespace Varrow
