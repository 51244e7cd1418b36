#include "game/battle/screen/state_game.h"

#include <array>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "game/battle/camera/game_camera.h"
#include "game/battle/input/battle_tutorial_logic.h"
#include "game/battle/input/joystick_controller.h"
#include "game/battle/modes/game_logic.h"
#include "game/battle/popups/popup_game_items_details.h"
#include "game/battle/popups/popup_gold_chest.h"
#include "game/battle/popups/popup_lose.h"
#include "game/battle/popups/popup_lucky_train.h"
#include "game/battle/popups/popup_pause.h"
#include "game/battle/popups/popup_revive.h"
#include "game/battle/popups/popup_supply_choice.h"
#include "game/battle/popups/popup_win.h"
#include "game/battle/screen/ui_chest_indicator.h"
#include "game/battle/screen/world_ahead.h"
#include "game/battle/systems/boss_info.h"
#include "game/battle/systems/boss_system.h"
#include "game/data/factory.h"
#include "game/framework/audio/audio_player.h"
#include "game/framework/audio/play_sound.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/runtime/console_commands.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/states/ui_show_hide.h"
#include "game/profile/profile_battle.h"
#include "game/ui/framework/colors/color_animation.h"

namespace Varrow {
namespace {

constexpr float kTutorialDelay = 2;    // seconds
constexpr float kPrepareDelay = 0.3f;  // seconds
constexpr int kFramesBetweenPreparing = 3;
constexpr float kSecondsBetweenRefreshes = 4;

bool InBattle() { return GameInfo::logic && GameInfo::logic->IsGameProgressing(); }

// Only a running battle has a player to offer a popup to.
bool BattleFor(std::string_view popup) {
  if (InBattle()) return true;
  Log::Error("[Console] No battle is running: the {} cannot open", popup);
  return false;
}

}  // namespace

void State_Game::AddConsoleCommands() {
  using Quorvel::ConsoleCommands::Add;
  Add(
      {"debug", "skill"}, +[] {
        if (BattleFor("supply choice")) GameInfo::logic->OpenSupplyChoice(GameInfo::Player());
      });
  Add(
      {"debug", "train"}, +[] {
        if (BattleFor("lucky train")) GameInfo::logic->OpenLuckyTrain(GameInfo::Player());
      });
  Add(
      {"debug", "goldchest"}, +[] {
        if (BattleFor("gold chest")) GameInfo::logic->OpenGoldChest(GameInfo::Player());
      });
}

void State_Game::Describe(Fields& fields) {
  GameState::Describe(fields);
  fields("pauseButton", pauseButton).Required();
  fields("darkZone", darkZone).Required();
  fields("chestIndicator", chestIndicator).Required();
  fields("timeText", timeText).Required();
  fields("coinGrabbedText", coinGrabbedText).Required();
  fields("killCountText", killCountText).Required();
  fields("skillLevelText", skillLevelText).Required();
  fields("skillLevelPanel", skillLevelPanel).Required();
  fields("skillBar", skillBar).Required();
  fields("skillFillDuration", skillFillDuration).Positive();
  fields("skillLevelTutorial", skillLevelTutorial).Required();
  fields("bossPanel", bossPanel).Required();
  fields("bossHpBar", bossHpBar).Required();
  fields("bossAlertPanel", bossAlertPanel).Required();
  fields("waveAlertPanel", waveAlertPanel).Required();
  fields("bossAlertSound", bossAlertSound);
  fields("waveAlertSound", waveAlertSound);
  fields("bombEffect", bombEffect);
  fields("musicPlayer", musicPlayer).Required();
}

void State_Game::OnCreate() { logic = GameInfo::logic.get(); }

void State_Game::OnStart() {
  if (!BattleIsOn()) return;
  logic->OnGameStarted();
  Quorvel::Audio::AudioPlayer::TransitionTo("Battle", 0.2f);
  musicPlayer->PlayCustom(Factory::Sounds().musics.battle);
  pauseButton->onClick.Subscribe(this, [this] { Paused(); });
  JoystickController::SetTarget(GameInfo::Player().presenter);
  JoystickController::SetIsActive(true);
  SetupHud();
  // The alerts show in the battle's first seconds, before the popups are prepared.
  for (const Ref<Node>& alert : {waveAlertPanel, bossAlertPanel}) {
    if (const Ref<LayoutRect> place = alert->Get<LayoutRect>()) Canvas::PrepareHidden(*place);
  }
  DelayCall(kTutorialDelay, [this] {
    if (BattleIsOn()) BattleTutorialLogic::Run();
  });
  Run(PreparePopups());
  Run(PrepareWorld());
}

// What the battle's world draws is made ahead from the frame after its first, a template a frame: its enemies come
// at once. Its first frame has enough to do.
Routine State_Game::PrepareWorld() {
  co_await NextFrame();
  if (!BattleIsOn()) co_return;
  WorldAhead world;
  while (BattleIsOn() && world.PrepareNext()) co_await NextFrame();
}

// The popups that open by themselves in a battle, or at its end, show at once: their templates are read and their
// drawings rasterised ahead, a popup every few frames once the battle's own first frames have gone by, and the bosses
// to come after them. Then a popup every few seconds, in turn, so that the rasters of those that have not opened for
// a while are not let go of for others.
Routine State_Game::PreparePopups() {
  static constexpr std::array kPopups{&TypeName<Popup_SupplyChoice>, &TypeName<Popup_LuckyTrain>,
                                      &TypeName<Popup_GoldChest>,    &TypeName<Popup_Revive>,
                                      &TypeName<Popup_Win>,          &TypeName<Menus::Popup_EndGame::Popup_Lose>,
                                      &TypeName<Popup_Pause>,        &TypeName<Popup_GameItemsDetails>};
  co_await RealSeconds(kPrepareDelay);
  for (size_t turn = 0; BattleIsOn(); ++turn) {
    Quorvel::GameManager::PreparePopupAhead(kPopups[turn % kPopups.size()]());
    if (turn + 1 < kPopups.size()) {
      for (int frame = 0; frame < kFramesBetweenPreparing; ++frame) co_await NextFrame();
    } else if (turn + 1 == kPopups.size()) {
      // Then the bosses still to come, one at a time: one read in the frame of its arrival drops that frame.
      for (BossSystem* bosses = logic->TryGetSystem<BossSystem>(); BattleIsOn() && bosses;) {
        for (int frame = 0; frame < kFramesBetweenPreparing; ++frame) co_await NextFrame();
        if (!BattleIsOn() || !bosses->PrepareNextBoss()) break;
      }
      co_await RealSeconds(kSecondsBetweenRefreshes);
    } else {
      co_await RealSeconds(kSecondsBetweenRefreshes);
    }
  }
}

void State_Game::OnUpdate() {
  if (!logic) return;
  if (logic->IsGameProgressing()) {
    GameCamera::SetHudShare(HudShare());  // before the camera follows
    logic->Update();
    if (GameInfo::level.isDark) CenterDarkZone();
    UpdateTimeVisual();
    chestIndicator->Tick(Time::Delta());
    AnimateSkillBar(Time::Delta());
  }
  if (GameInfo::boss.active) bossHpBar->SetFillAmount(Info::BossesHpPercent(GameInfo::boss));
}

// Weapons also hit in their own updates and routines, which come after this screen's update: the kills are counted
// once the frame's hits are all in. A battle may also end outside this screen's update, as when the player turns down
// a revive, and the clock shows its result all the same.
void State_Game::OnLateUpdate() {
  if (!logic) return;
  if (logic->IsGameProgressing()) UpdateEnemyKilledVisual();
  if (GameInfo::finishState != GameFinishState::None) UpdateTimeVisual();
}

void State_Game::OnPhysicsStep() {
  if (logic && logic->IsGameProgressing()) logic->FixedUpdate();
}

// Measured where the parts stand once they have come in, so that the view does not drift while they slide.
float State_Game::HudShare() const {
  const Rect screen = GetLayoutRect()->ScreenRect();
  if (screen.Height() <= 0) return 0;
  float bottom = screen.max.y;
  for (const Ref<Node>& part : {timeText->GetNode()->Parent(), skillLevelPanel, bossPanel}) {
    if (!part || !part->ActiveInHierarchy()) continue;
    const Ref<Quorvel::UiShowHide> motion = part->Get<Quorvel::UiShowHide>();
    bottom = std::min(bottom, (motion ? motion->ShownScreenRect() : part->Get<LayoutRect>()->ScreenRect()).min.y);
  }
  return (screen.max.y - bottom) / screen.Height();
}

bool State_Game::BattleIsOn() const {
  return logic && logic == GameInfo::logic.get() && GameInfo::finishState == GameFinishState::None;
}

void State_Game::Paused() {
  if (GameInfo::gamePaused || !BattleIsOn()) return;
  GameInfo::gamePaused = true;
  logic->GamePaused([logic = logic](bool exit) {
    if (exit) {
      logic->GameFinished(GameFinishState::Pause);
    } else {
      GameInfo::gamePaused = false;
    }
  });
}

void State_Game::OnApplicationPause(bool paused) {
  if (paused) {
    UnfinsheBattleStateCheck();
  } else if (Quorvel::GameManager::CurrentState() == this && !Quorvel::GameManager::CurrentPopup()) {
    Paused();
  }
}

void State_Game::UnfinsheBattleStateCheck() const {
  if (!BattleIsOn() || GameInfo::mode == GameMode::Test) return;
  const Info::PlayerStats& stats = GameInfo::Player().stats;
  Profile::Battle::Save({.mode = GameInfo::mode,
                         .levelNumber = GameInfo::level.number,
                         .surviveTimer = GameInfo::surviveTimer,
                         .skillLevel = stats.skillLevel,
                         .currentSkillPoint = stats.currentSkillPoint,
                         .grabbedCoin = stats.grabbedCoin,
                         .bossKillCount = stats.bossKillCount,
                         .miniBossKillCount = stats.miniBossKillCount,
                         .enemyKillCount = stats.enemyKillCount,
                         .supplies = stats.supplies});
}

}  // namespace Varrow
