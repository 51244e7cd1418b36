#pragma once

#include <functional>
#include <vector>

#include "game/data/game_feature.h"
#include "game/framework/states/game_state.h"
#include "game/ui/bar_properties.h"

class Button;

namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class UiEventCenterButton;
class UiMainChapterPanel;
class UiTutorialPanel;

// The main menu: the selected chapter, the play button, and the doors to the meta features. Each opening runs the
// check sequence, which presents in turn all that the last battle or the new session brought.
class State_Main final : public Quorvel::GameState, public INavigatorProperty, public IStatusBarProperty {
 public:
  // The next main menu to finish its sequence offers the unfinished battle, if there is one.
  static inline bool CheckingUnFinshedBattleFlag = false;

  void Describe(Fields& fields) override;

  bool CanShowNavigator() const override { return true; }
  bool CanShowStatusBar() const override { return true; }
  StatusBarPresenterFlag StatusBarPresentersFlag() const override { return statusBarPresenterFlag; }

  void PreOpen() override;
  float PreClose() override;
  void Back() override;

  void Setup();  // shows the profile anew
  void SetupButtons();
  void ReCheckingSequence();  // unless one is running
  void StartCampaignGame();

 private:
  // A feature's button, shown once the feature is unlocked. Without `open` it stays hidden.
  struct Door {
    GameFeature feature;
    Ref<Button> button;
    Ref<Node> notify;
    std::function<void()> open = {};
    std::function<bool()> canClaim = {};
  };

  void OnCreate() override;
  void OnStart() override;

  void BindButtons();
  void OnTap(Ref<Button> button, std::function<void()> action);
  void AddDoor(Door door);
  void ActivateGoldPiggy();
  // A popup's close action. It is skipped when this screen has been left meanwhile.
  std::function<void()> WhileCurrent(std::function<void()> action);
  std::function<void()> SetupAgain();

  Routine Start();
  Routine CheckingSequneceRoutine();

  Ref<Button> bagButton;
  Ref<Button> settingButton;
  Ref<Button> dailyRewardButton;
  Ref<Button> missionCenterButton;
  Ref<Button> growthFundButton;
  Ref<Button> goldPiggyButton;
  Ref<Button> chapterSelection;
  Ref<Button> chapterChestButton;
  Ref<Button> patrolButton;
  Ref<Button> playButton;
  Ref<Node> dailyRewardNotify;
  Ref<Node> missionCenterNotify;
  Ref<Node> growthFundNotify;
  Ref<Node> chapterChestNotify;
  Ref<Node> patrolNotify;
  Ref<Quorvel::Localization::LocalText> goldPiggyLabel;
  Ref<UiEventCenterButton> eventCenterButton;
  Ref<UiMainChapterPanel> chapterPanel;
  Ref<UiTutorialPanel> battleTutorial;
  StatusBarPresenterFlag statusBarPresenterFlag{};

  std::vector<Door> doors;
  std::function<void()> openGoldPiggy;  // without it the piggy's button stays hidden
  RoutineHandle sequence;
};

}  // namespace Varrow
