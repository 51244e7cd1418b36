/*
 * Builds a level from the balance tables and the profile, runs its systems each frame, and decides
 * when it is won or whether a revive is offered. StartGame fills `GameInfo` first, then creates
 * the player, the screen and the systems, whose handlers use all of these. Subclasses supply the
 * level number, the chapter and the revive rules through virtual hooks. Update ends in
 * CheckWinCondition, which leads to GameFinished.
 */
#include "game/battle/modes/game_logic_level.h"

#include "game/battle/arena/playground.h"
#include "game/battle/loaders/factory_creators.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/popups/popup_revive.h"
#include "game/battle/screen/state_game.h"
#include "game/battle/systems/alert_system.h"
#include "game/battle/systems/boss_system.h"
#include "game/battle/systems/diamond_system.h"
#include "game/battle/systems/enemy_system.h"
#include "game/battle/waves/wave_system.h"
#include "game/data/balance/battle_lookups.h"
#include "game/data/chapter_config.h"
#include "game/data/config/battle_config.h"
#include "game/data/factory.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/feature_unlock_logic.h"
#include "game/profile/profile.h"

namespace Varrow {

GameLogic_Level::GameLogic_Level() = default;

GameLogic_Level::~GameLogic_Level() = default;

void GameLogic_Level::StartGame() {
  BuildLevel();
  CreatePlayer();
  Playground::Setup();
  uiPanel = Quorvel::GameManager::OpenState<State_Game>(false);

  diamondSystem = std::make_unique<DiamondSystem>();
  enemySystem = CreateEnemySystem();
  // Needs the enemy system made just above, which CreateWaveSystem dereferences.
  waveSystem = CreateWaveSystem();
  bossSystem = CreateBossSystem();
  alertSystem = CreateAlertSystem();

  // Waits for CreatePlayer, because an override may place pickups relative to the player's
  // presenter.
  PlaceStartPickups();
  GameLogic::StartGame();
}

void GameLogic_Level::BuildLevel() {
  namespace Battle = BalanceKit::BalanceUtils::Battle;
  Info::Level& level = GameInfo::level;
  // The number comes first on either path, as ChapterIndex and the lookups below may depend on it.
  // A resumed battle also takes back its survived time, so it goes on from there instead of from
  // zero.
  if (GameInfo::loadFromProfile) {
    level.number = Profile::UnfinishedBattle().levelNumber;
    GameInfo::surviveTimer = Profile::UnfinishedBattle().time;
  } else {
    level.number = LevelNumber();
  }
  level.environmentType = Factory::Chapter().GetChapterConfig(ChapterIndex())->environmentType;
  level.duration = Battle::GetDuration(GameInfo::mode, level.number);
  level.environmentId = Battle::GetEnvironment(GameInfo::mode, level.number);
  level.zoomCameras = Battle::GetZoomCameraConfig(ChapterIndex());
  SetupLevel();
  GameInfo::waves = Battle::GetWaves(GameInfo::mode, level.number);
  GameInfo::boss.bossGroups = Battle::GetBosses(GameInfo::mode, level.number);
}

void GameLogic_Level::CreatePlayer() {
  Info::PlayerInfo& player = GameInfo::Player();
  player.model.id = Profile::CharacterId().value;
  player.model.level = Profile::CharacterLevel().value;
  player.model.items = Profile::Inventory().GetEquippedItems();
  player.presenter = Factory::Players::Create(0, Playground::Root());
  player.presenter->Setup(player);
}

void GameLogic_Level::Update() {
  GameLogic::Update();
  TickSystems(deltaTime);
  if (!GameInfo::surviveTimeIsPaused) GameInfo::surviveTimer += deltaTime;
  // Checked after the timer has moved, so a win is judged on this frame's time.
  CheckWinCondition();
}

void GameLogic_Level::FixedUpdate() {
  GameLogic::FixedUpdate();
  FixedTickSystems(fixedDeltaTime);
}

bool GameLogic_Level::CheckWinCondition() {
  if (IsGameProgressing() || GameInfo::finishState != GameFinishState::None) return false;
  GameFinished(GameFinishState::Win);
  return true;
}

void GameLogic_Level::PreLose(Info::PlayerInfo& player, std::function<void(float)> onRevive) {
  const Model::ReviveConfig& rules = ReviveRules();
  // Either currency is enough by itself: with costs of 1 token or 50 gems, a player with no tokens
  // and 50 gems can still pay.
  const bool canPay = Profile::ReviveToken().value >= rules.tokenCost || Profile::Gems().value >= rules.gemCost;
  if (FeatureUnlockLogic::IsFeatureUnlocked(GameFeature::BattleRevive) && player.stats.reviveCount < MaxRevives() &&
      canPay) {
    Quorvel::GameManager::OpenPopup<Popup_Revive>()->Setup(rules, std::move(onRevive));
  } else {
    // Answers within this call instead of through a popup, so for a dead player the battle is
    // already lost when PreLose returns.
    onRevive(0);
  }
}

void GameLogic_Level::Destroy() {
  GameLogic::Destroy();
  DestroySystems();
}

void* GameLogic_Level::FindSystem(const std::type_info& type) {
  // The base class is asked first, and the level's own systems serve only what it does not find.
  if (void* const system = GameLogic::FindSystem(type)) return system;
  return FindOwnSystem(type);
}

}  // namespace Varrow
