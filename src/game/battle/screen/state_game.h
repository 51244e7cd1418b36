#pragma once

#include "game/framework/states/game_state.h"
#include "game/ui/bar_properties.h"

class Button;
class Image;

namespace Info {
struct PlayerInfo;
}
namespace Quorvel::Audio {
class AudioPlayerProfile;
class PlayMusic;
}  // namespace Quorvel::Audio
namespace Quorvel::Localization {
class LocalText;
}

namespace Quorvel::Widgets {
class UiColorAnimation;
}

namespace Varrow {

class GameLogic;
class UiChestIndicator;

// The battle's clock and its heads-up display. It serves the controller that was running when it opened.
class State_Game final : public Quorvel::GameState, public INavigatorProperty, public IStatusBarProperty {
 public:
  static void AddConsoleCommands();

  void Describe(Fields& fields) override;
  void Back() override { Paused(); }

  bool CanShowNavigator() const override { return false; }
  bool CanShowStatusBar() const override { return false; }
  StatusBarPresenterFlag StatusBarPresentersFlag() const override { return {}; }

  void UpdateEnemyKilledVisual();
  void SetActiveBossPanel(bool active);
  void ShowBossAlert() { ShowAlert(bossAlertPanel, bossAlertSound); }
  void ShowWaveAlert() { ShowAlert(waveAlertPanel, waveAlertSound); }

 private:
  using Label = Ref<Quorvel::Localization::LocalText>;
  using Sound = Shared<Quorvel::Audio::AudioPlayerProfile>;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnPhysicsStep() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { UnfinsheBattleStateCheck(); }

  bool BattleIsOn() const;  // its own battle is the running one, and has no result yet
  float HudShare() const;   // of the screen's height, from the top
  void Paused();
  void UnfinsheBattleStateCheck() const;

  Routine PreparePopups();
  Routine PrepareWorld();
  void SetupHud();
  void CenterDarkZone();
  void UpdateTimeVisual();
  void ShowTime(int seconds);
  void UpdateDiamondVisual(const Info::PlayerInfo& player);
  void AnimateSkillBar(float deltaTime);
  void UpdateCoinVisual(const Info::PlayerInfo& player);
  void PlayerLevelUp(const Info::PlayerInfo& player);
  void BombExploded(const Info::PlayerInfo& player);
  void ShowAlert(Ref<Node> panel, const Sound& sound);
  void ShowFor(Ref<Node> panel, float seconds);

  Ref<Button> pauseButton;
  Ref<Node> darkZone;
  Ref<UiChestIndicator> chestIndicator;
  Label timeText;
  Label coinGrabbedText;
  Label killCountText;
  Label skillLevelText;
  Ref<Node> skillLevelPanel;
  Ref<Image> skillBar;
  float skillFillDuration = 0.2f;  // seconds
  Ref<Node> skillLevelTutorial;
  Ref<Node> bossPanel;
  Ref<Image> bossHpBar;
  Ref<Node> bossAlertPanel;
  Ref<Node> waveAlertPanel;
  Sound bossAlertSound;
  Sound waveAlertSound;
  Ref<Quorvel::Widgets::UiColorAnimation> bombEffect;  // may be none
  Ref<Quorvel::Audio::PlayMusic> musicPlayer;

  Ref<GameLogic> logic;
  // What the labels show, so that they are only rewritten for a change.
  int shownSeconds = -1;
  int shownKills = -1;
  int shownSkillLevel = -1;
  bool skillBarNeedsUpdate = false;
  float startSkillBarValue = 0;
  float targetSkillBarValue = 0;
  float timer = 0;  // of the bar's movement, 0 to 1
};

}  // namespace Varrow
