/*
 * Keeps the battle HUD in step with the battle's data. SetupHud draws the starting values and then
 * subscribes to the events of `logic`, whose handlers redraw gems, coins and level for the local
 * player. Text setters remember the number last shown and skip the work if it is the same. The
 * skill bar takes two steps: UpdateDiamondVisual sets its start and target, and AnimateSkillBar
 * moves it there over the following frames. Alerts, hints and the boss panel are shown and hidden
 * through UiShowHide.
 */
#include "engine/canvas/image.h"
#include "game/battle/camera/game_camera.h"
#include "game/battle/modes/game_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/screen/state_game.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/framework/audio/audio_player.h"
#include "game/framework/audio/play_sound.h"
#include "game/framework/localization/local_text.h"
#include "game/framework/states/ui_show_hide.h"
#include "game/profile/profile.h"
#include "game/ui/framework/colors/color_animation.h"

namespace Varrow {
namespace {

using Quorvel::UiShowHide;

constexpr float kSkillHintSeconds = 7;

// Without a target the share is 0, which also avoids a division by zero. Points beyond the target
// still give 1, so the bar is never asked to overfill.
float SkillShare(const Info::PlayerStats& stats) {
  return stats.targetSkillPoint > 0 ? Math::Clamp01(stats.currentSkillPoint / stats.targetSkillPoint) : 0;
}

}  // namespace

void State_Game::SetupHud() {
  const Info::PlayerInfo& local = GameInfo::Player();
  darkZone->SetActive(GameInfo::level.isDark);
  darkZone->SetLocalScale(GameInfo::level.darkzoneScaleFactor);
  // Set before UpdateDiamondVisual, which then finds the bar already at its target and starts no
  // animation as the battle opens.
  skillBar->SetFillAmount(SkillShare(local.stats));
  UpdateDiamondVisual(local);
  UpdateCoinVisual(local);
  UpdateEnemyKilledVisual();

  // These events come for whichever player they concern, so each handler tests for the local one
  // itself.
  logic->OnDiamondCollected.Subscribe(this, [this](auto& player) { UpdateDiamondVisual(player); });
  logic->OnCoinCollected.Subscribe(this, [this](auto& player) { UpdateCoinVisual(player); });
  logic->OnPlayerSkillLevelUp.Subscribe(this, [this](auto& player) { PlayerLevelUp(player); });
  logic->OnBombExplode.Subscribe(this, [this](auto& player) { BombExploded(player); });
}

// In a walled arena the player leaves the middle of the view, and must not walk out of the light.
void State_Game::CenterDarkZone() {
  darkZone->SetPosition(Vec2(GameCamera::Camera()->WorldToScreen(GameInfo::Player().presenter->Position())));
}

// While the battle runs the clock shows the whole seconds gone; once it has a result, the seconds that the record was
// given, so that the clock behind the result agrees with the time in it.
void State_Game::UpdateTimeVisual() {
  ShowTime(GameInfo::finishState == GameFinishState::None ? Math::FloorToInt(GameInfo::surviveTimer)
                                                          : GameInfo::SurvivedSeconds());
}

void State_Game::ShowTime(int seconds) {
  // The exchange stores the new value and yields the old one, so the text is built once a second
  // rather than each frame.
  if (std::exchange(shownSeconds, seconds) == seconds) return;
  // Minutes wrap at 60: 125 seconds show as 02:05, and so do 3725.
  timeText->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
}

void State_Game::UpdateEnemyKilledVisual() {
  const int kills = GameInfo::Player().stats.KillCount();
  if (std::exchange(shownKills, kills) != kills) killCountText->SetFormatedText(kills);
}

void State_Game::UpdateCoinVisual(const Info::PlayerInfo& player) {
  if (GameInfo::IsLocal(player)) coinGrabbedText->SetFormatedText(player.stats.grabbedCoin);
}

void State_Game::UpdateDiamondVisual(const Info::PlayerInfo& player) {
  if (!GameInfo::IsLocal(player)) return;
  const int level = player.stats.skillLevel;
  if (std::exchange(shownSkillLevel, level) != level) skillLevelText->SetFormatedText(level);

  // Starts from what the bar shows now, not from the former target, so a gem taken while it is
  // still filling causes no jump.
  startSkillBarValue = skillBar->FillAmount();
  targetSkillBarValue = SkillShare(player.stats);
  // After a level-up the bar jumps back; it never runs backwards.
  skillBarNeedsUpdate = targetSkillBarValue > startSkillBarValue;
  if (!skillBarNeedsUpdate) skillBar->SetFillAmount(targetSkillBarValue);
}

void State_Game::AnimateSkillBar(float deltaTime) {
  if (!skillBarNeedsUpdate) return;
  // `timer` is a share of the fill, not seconds: with a duration of 0.5, a frame of 0.1 adds 0.2,
  // and the fill ends at 1.
  timer += deltaTime / skillFillDuration;
  skillBar->SetFillAmount(Math::Lerp(startSkillBarValue, targetSkillBarValue, timer));
  if (timer >= 1) {
    timer = 0;
    skillBarNeedsUpdate = false;
  }
}

void State_Game::PlayerLevelUp(const Info::PlayerInfo& player) {
  if (!GameInfo::IsLocal(player)) return;
  UpdateDiamondVisual(player);
  // The hint is for a player with no battle counted in the profile, at the moment level 2 is
  // reached.
  if (Profile::BattleCount().value <= 0 && player.stats.skillLevel == 2) ShowFor(skillLevelTutorial, kSkillHintSeconds);
}

void State_Game::BombExploded(const Info::PlayerInfo& player) {
  if (GameInfo::IsLocal(player) && bombEffect) bombEffect->Play(true);
}

void State_Game::SetActiveBossPanel(bool active) {
  UiShowHide::HideAll(bossAlertPanel);
  // The node is switched on for both values of `active`; whether it is seen is then up to
  // UiShowHide.
  bossPanel->SetActive(true);
  UiShowHide::SetVisible(bossPanel, active);
  UiShowHide::SetVisible(skillLevelPanel, !active);
  musicPlayer->PlayCustom(active ? Factory::Sounds().musics.bossBattle : Factory::Sounds().musics.battle);
}

void State_Game::ShowAlert(Ref<Node> panel, const Sound& sound) {
  Quorvel::Audio::AudioPlayer::Play(sound);
  ShowFor(panel, Config::Gameplay().boss.hideAlertBeforeDuration);
}

void State_Game::ShowFor(Ref<Node> panel, float seconds) {
  panel->SetActive(true);
  UiShowHide::ShowAll(panel);
  // The panel is captured by value because the call runs long after this function has returned.
  DelayCall(seconds, [panel] { UiShowHide::HideAll(panel); });
}

}  // namespace Varrow
