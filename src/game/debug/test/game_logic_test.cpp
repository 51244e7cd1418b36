/*
 * Sets up a battle in the shared GameInfo state and joins its systems by events. Start resets that
 * state around a new controller, then StartGame fills in the level and the player, opens the
 * screen and creates the systems before the base class starts the battle. After that, Update and
 * FixedUpdate run the base class first and the systems second. Deaths come back as events that
 * turn into drops and screen changes, and FindSystem is how the enemy panel reaches the systems to
 * put waves and bosses in.
 */
#include "game/debug/test/game_logic_test.h"

#include "game/battle/arena/playground.h"
#include "game/battle/entities/boss_presenter_base.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/loaders/factory_creators.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/screen/state_game.h"
#include "game/battle/systems/alert_system.h"
#include "game/battle/systems/boss_system.h"
#include "game/battle/systems/diamond_system.h"
#include "game/battle/systems/enemy_system.h"
#include "game/battle/waves/wave_system.h"
#include "game/data/balance/battle_lookups.h"
#include "game/data/chapter_config.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/helpers/spawn_edges.h"
#include "game/debug/test/ui_test_enemy_panel.h"
#include "game/framework/ext/random_ex.h"
#include "game/framework/states/game_manager.h"
#include "game/profile/profile.h"
#include "game/screens/navigator/navigator.h"

namespace Varrow {
namespace {

constexpr int kTestDuration = 100000;  // seconds, never reached and never checked

// Zero counts as positive, so that a player standing still gets enemies back above and to the right.
float SignOf(float value) { return value < 0 ? -1.0f : 1.0f; }

}  // namespace

// Defined here because the header only forward declares the screen and the enemy panel that the
// members refer to; both types are complete in this file.
GameLogic_Test::GameLogic_Test() = default;

GameLogic_Test::~GameLogic_Test() = default;

void GameLogic_Test::Start() {
  auto logic = std::make_shared<GameLogic_Test>();
  // The reset comes before StartGame, which writes the level, the player and the rewards into
  // GameInfo; a later reset would work against those writes.
  GameInfo::Reset(GameMode::Test, logic);
  logic->StartGame();
}

void GameLogic_Test::StartGame() {
  BuildLevel();
  CreatePlayer();
  Playground::Setup();
  // The screen must be open before CreateSystems, whose handlers use uiPanel without a check.
  uiPanel = Quorvel::GameManager::OpenState<State_Game>(false);
  // The search includes inactive nodes, so a closed panel is found too and its toggles still
  // count.
  enemyPanel = uiPanel->GetNode()->GetInChildren<Test::UiTest_EnemyPanel>(Inactive::Include);
  CreateSystems();
  GameLogic::StartGame();
}

void GameLogic_Test::BuildLevel() {
  Info::Level& level = GameInfo::level;
  // Set first, since the chapter configuration and the environment id below are both looked up by
  // this number.
  level.number = static_cast<uint8_t>(Profile::SelectionChapterIndex().value);
  level.duration = kTestDuration;
  level.environmentType = Factory::Chapter().GetChapterConfig(level.number)->environmentType;
  level.environmentId = BalanceKit::BalanceUtils::Battle::GetEnvironment(GameMode::Test, level.number);

  // Rewards, waves and boss groups are emptied before the systems exist, so the battle starts with
  // nothing scheduled.
  GameInfo::reward = nullptr;
  GameInfo::rewardInfos.clear();
  GameInfo::rewardClaimed = true;
  GameInfo::waves = {};
  GameInfo::boss.bossGroups = {};
}

void GameLogic_Test::CreatePlayer() {
  Info::PlayerInfo& player = GameInfo::Player();
  player.model.id = Profile::CharacterId().value;
  player.model.level = Profile::CharacterLevel().value;
  player.model.items = Profile::Inventory().GetEquippedItems();
  player.logic = MakeShared<PlayerLogic>(player);  // the base start makes the one that plays
  player.presenter = Factory::Players::Create(0, Playground::Root());
  player.presenter->Setup(player);
}

// Asked at each death, so flipping the toggle also affects enemies already on the field. Without a
// panel the answer is no.
bool GameLogic_Test::DropsDiamonds() const { return enemyPanel && enemyPanel->CanDropDiamond(); }

bool GameLogic_Test::DropsSkillChests() const { return enemyPanel && enemyPanel->DropSkillChest(); }

void GameLogic_Test::CreateSystems() {
  diamondSystem = std::make_unique<DiamondSystem>();

  enemySystem = std::make_unique<EnemySystem>();
  enemySystem->OnNormalEnemyDie.Subscribe([this](EnemyPresenterBase& enemy) {
    if (DropsDiamonds()) diamondSystem->SpawnDiamond(enemy);
    uiPanel->UpdateEnemyKilledVisual();
  });
  enemySystem->OnMiniBossEnemyDie.Subscribe([this](EnemyPresenterBase& enemy) {
    if (DropsDiamonds()) diamondSystem->SpawnDiamond(enemy);
    if (DropsSkillChests()) DropPickup(PickupType::SkillChest, enemy.Position());
    uiPanel->UpdateEnemyKilledVisual();
  });

  // Takes the enemy system by reference, so that one has to be created first.
  waveSystem = std::make_unique<WaveSystem>(*enemySystem);

  bossSystem = std::make_unique<BossSystem>();
  bossSystem->OnBossGroupStart.Subscribe([this](const BalanceKit::BossGroupBalanceModel&) {
    // The size is read again on each pass and the Ref is a copy, so a death that changes the list
    // cannot leave the loop with a stale reference.
    for (size_t i = 0; i < GameInfo::enemies.size(); ++i) {
      const Ref<EnemyPresenterBase> enemy = GameInfo::enemies[i];
      if (enemy && enemy->IsAlive()) enemy->DieByGame();
    }
    uiPanel->SetActiveBossPanel(true);
  });
  bossSystem->OnBossGroupEnd.Subscribe([this](const BalanceKit::BossGroupBalanceModel&) {
    // The alert system is created further down; this is fine because the handler looks it up only
    // when a boss group ends.
    alertSystem->ResetBossAlert();
    uiPanel->SetActiveBossPanel(false);
  });
  bossSystem->OnBossDie.Subscribe([this](BossPresenterBase& boss) {
    const Vec3 position = boss.Position();
    // The chest depends on the toggle, while the heal, the magnet and the design card drop for
    // every boss.
    if (DropsSkillChests()) DropNear(PickupType::SkillChest, position);
    for (const PickupType type : {PickupType::Heal, PickupType::Magnet, PickupType::DesignCard}) {
      DropNear(type, position);
    }
  });

  alertSystem = std::make_unique<AlertSystem>();
  alertSystem->OnBossAlert.Subscribe([this] {
    uiPanel->ShowBossAlert();
    Clone(Factory::BossFightPlaygroundAlert(), Playground::Root())->SetPosition(BossAlertPosition());
  });
  alertSystem->OnWaveAlert.Subscribe([this] { uiPanel->ShowWaveAlert(); });
}

void GameLogic_Test::DropNear(PickupType type, Vec3 bossPosition) {
  // Each call draws its own point, so the drops of one boss scatter. With a radius of 3, the point
  // (0.5, -0.2) puts the pickup 1.5 to the right of the boss and 0.6 below it.
  const Vec3 spread = Quorvel::RandomEx::InsideUnitCircle(random) * Config::Gameplay().boss.bossDieRewardPositionRadius;
  DropPickup(type, bossPosition + spread);
}

Vec3 GameLogic_Test::BossAlertPosition() const {
  const Model::BossConfig& config = Config::Gameplay().boss;
  const float half = config.bossesSpace * 0.5f;
  const Vec3 offset = config.centerOffset;
  const Vec3 player = GameInfo::Player().presenter->Position();
  switch (GameInfo::level.environmentType) {
    case EnvironmentType::Open:
      // Follows the player on both axes. With a bossesSpace of 10, no offset and the player at x =
      // 2, x is 2 - 5 = -3.
      return {player.x + offset.x - half, player.y + offset.y, player.z + offset.z};
    case EnvironmentType::Close:
      return {half, 0, 0};
    case EnvironmentType::Vertical:
      // Only the height follows the player; x comes from the configuration alone.
      return {offset.x - half, player.y + offset.y, offset.z};
  }
  return {};
}

void GameLogic_Test::Update() {
  GameLogic::Update();
  TickSystems(deltaTime);
  // Added after the systems have ticked, so they see the time as it stood before this frame. The
  // enemy panel stamps its waves and boss groups with this timer.
  if (!GameInfo::surviveTimeIsPaused) GameInfo::surviveTimer += deltaTime;
}

void GameLogic_Test::FixedUpdate() {
  GameLogic::FixedUpdate();
  FixedTickSystems(fixedDeltaTime);
}

// Answers within the call, without waiting for the player. The callback must not be empty, as
// calling an empty std::function throws.
void GameLogic_Test::PreLose(Info::PlayerInfo& /*player*/, std::function<void(float)> onRevive) { onRevive(0); }

void GameLogic_Test::ComputeResults() {
  GameInfo::rewardInfos.clear();
  GameInfo::rewardClaimed = true;
}

void GameLogic_Test::EnemyScreenOut(EnemyPresenterBase& enemy) {
  // Enemies spawned as a group are left where they are, and so are all enemies in a closed arena.
  if (enemy.SpawnType() == BalanceKit::EnemySpawnType::Group) return;
  const auto& area = Config::Gameplay().wave.respawnConfig;
  const PlayerPresenter& player = *GameInfo::Player().presenter;
  switch (GameInfo::level.environmentType) {
    case EnvironmentType::Close:
      return;
    case EnvironmentType::Vertical: {
      // The area is centred on x = 0 and on the player's height: a width of 10 and a height of 20
      // with the player at y = 50 give x from -5 to 5 and y from 40 to 60.
      const Vec2 half = Vec2(area.verticalSpawnWidth, area.verticalSpawnHight) / 2.0f;
      const float y = player.Position().y;
      enemySystem->RespawnEnemy(
          enemy, Utils::GetRandomRectangleTopDownEdgePosition(random, -half.x, half.x, y - half.y, y + half.y,
                                                              area.verticalSpawnEdgeThickness));
      return;
    }
    case EnvironmentType::Open: {
      Vec3 ahead = Utils::GetRandomCircleEdgePosition(random, area.openSpawnRadius, area.openSpawnEdgeThickness);
      const Vec2 forward = player.ForwardDirection();
      // Mirrors the point, axis by axis, into the quadrant the player faces. Facing (1, 0), the
      // point (-3, -4) becomes (3, 4), because a zero counts as positive.
      if (SignOf(forward.x) != SignOf(ahead.x)) ahead.x = -ahead.x;
      if (SignOf(forward.y) != SignOf(ahead.y)) ahead.y = -ahead.y;
      enemySystem->RespawnEnemy(enemy, player.Position() + ahead);
      return;
    }
  }
  enemySystem->RespawnEnemy(enemy, {});
}

void GameLogic_Test::Destroy() {
  // The base class goes first, while the systems still exist for anything it looks up.
  GameLogic::Destroy();
  DestroySystems();
}

void* GameLogic_Test::FindSystem(const std::type_info& type) {
  // The base class is asked first, so its answer wins if both know the type.
  if (void* const system = GameLogic::FindSystem(type)) return system;
  return FindOwnSystem(type);
}

void GameLogic_Test::OpenMenus() { Navigator::OpenMain(); }

}  // namespace Varrow
