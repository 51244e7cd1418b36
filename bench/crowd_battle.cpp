#include "crowd_battle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/canvas/input.h"
#include "engine/render/graphics.h"
#include "engine/runtime/application.h"
#include "game/battle/arena/spawn_points.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/modes/game_logic_campaign.h"
#include "game/battle/pickups/diamond.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/systems/diamond_system.h"
#include "game/battle/systems/enemy_system.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/supplies/supply_upgrade_base.h"
#include "game/profile/profile.h"

using namespace Varrow;

namespace {

constexpr float kTurnPerFrame = 0.5f;  // degrees
constexpr int kFramesToOpen = 90;
// From the player, in world units.
constexpr float kSpawnRing = 21;  // just off screen
constexpr float kGemField = 50;

}  // namespace

float SpawnRing(int enemyCount, float spread) {
  return std::max(kSpawnRing, spread * std::sqrt(static_cast<float>(enemyCount)));
}

Shared<SupplyDefinition> SupplyNamed(std::string_view name) {
  for (const Shared<SupplyDefinition>& definition : Factory::Supplies().GetAllSupplyDefinitions()) {
    if (definition->Name() == name) return definition;
  }
  throw std::invalid_argument(fmt::format("No supply is called {}", name));
}

CrowdBattle::CrowdBattle(int enemyCount, int gemCount, std::span<const std::string_view> evolvedWeapons, float spread)
    : enemyCount(enemyCount), gemCount(gemCount), spawnRing(SpawnRing(enemyCount, spread)) {
  Config::SetGodMode(true);
  Config::Instance().gameplay.pickupSpawnInterval = 1e9f;  // a box may hold a bomb
  Profile::Data().battleCount = 1;                         // past the tutorial
  GameInfo::Reset(GameMode::Campaign, MakeShared<GameLogic_Campaign>());
  GameInfo::logic->StartGame();
  for (const auto& wave : GameInfo::waves) {
    if (wave->enemy.type == EnemyType::NormalEnemy) rows.push_back(wave->enemy);
  }
  if (rows.empty()) throw std::runtime_error("the chapter has no ordinary enemies");
  GameInfo::waves.clear();
  // Counted as they come and go: a look at every enemy before every frame would be the bench's cost, not the game's.
  deaths = GameInfo::logic->TryGetSystem<EnemySystem>()->OnNormalEnemyDie.Subscribe(
      [this](EnemyPresenterBase&) { --alive; });
  GameInfo::boss.bossGroups.clear();
  for (int i = 0; i < kFramesToOpen; ++i) Application::RunFrame(1.0 / 60);
  GameInfo::Player().stats.targetSkillPoint = 1e9f;
  PlayerLogic& logic = *GameInfo::Player().logic;
  for (const std::string_view name : evolvedWeapons) {
    const Shared<SupplyDefinition> weapon = SupplyNamed(name);
    while (logic.GetSupplyLevel(weapon) < SupplyUpgradeBase::kEvolvedLevel) logic.LearnNextLevel(weapon);
  }
  TopUp(3);
}

CrowdBattle::~CrowdBattle() {
  GameInfo::logic->TryGetSystem<EnemySystem>()->OnNormalEnemyDie.Unsubscribe(deaths);
  Input::Cancel();
  GameInfo::logic->GameFinished(GameFinishState::Pause);
}

void CrowdBattle::RunFrame() {
  TopUp(spawnRing - 1);
  Input::Steer(Math::Direction(kTurnPerFrame * static_cast<float>(++frame)));
  const float timeBefore = GameInfo::surviveTimer;
  Application::RunFrame(1.0 / 60);
  Graphics::DrawFrameDry();
  if (GameInfo::surviveTimer == timeBefore) throw std::runtime_error("the battle stands still");
}

void CrowdBattle::TopUp(float nearestEnemy) {
  // As group enemies, which the screen-out strips leave alone. The game never puts a solo enemy beyond them (it spawns
  // those 21 from the player and throws the ones that fall behind ahead again), so a solo crowd spread this far would
  // walk into the strips from outside and be thrown, 400 to 550 a second, onto one quarter circle ahead of the player.
  for (int i = alive; i < enemyCount; ++i) {
    const BalanceKit::EnemyBalanceModel& row = rows[nextRow++ % rows.size()];
    const Ref<EnemyPresenterBase> enemy = GameInfo::logic->TryGetSystem<EnemySystem>()->SpawnEnemy(
        row, BalanceKit::EnemySpawnType::Group, PointAround(nearestEnemy, spawnRing + 1));
    if (enemy && enemy->IsAlive()) ++alive;
  }
  while (std::ssize(GameInfo::diamonds) < gemCount) {
    const int id = random.Next(1, 5);
    GameInfo::logic->TryGetSystem<DiamondSystem>()->SpawnDiamond(id, PointAround(5, kGemField));
  }
  // The kills drop more: the farthest go back to the pool, or the field would grow for as long as the bench runs.
  const auto excess = std::ssize(GameInfo::diamonds) - gemCount;
  if (excess <= 0) return;
  const Vec2 player(PlayerPosition());
  farthest.clear();
  for (const Ref<Diamond>& gem : GameInfo::diamonds)
    farthest.push_back({glm::distance(Vec2(gem->Position()), player), gem});
  std::ranges::nth_element(farthest, farthest.begin() + excess, std::ranges::greater{}, &GemAway::distance);
  for (auto gem = farthest.begin(); gem != farthest.begin() + excess; ++gem) {
    gem->gem->SetActive(false);
    gem->gem->OnDeactive.Raise(*gem->gem);
  }
}

// Evenly over the area between two circles around the player.
Vec3 CrowdBattle::PointAround(float nearest, float farthest) {
  const float squared = Math::Lerp(nearest * nearest, farthest * farthest, static_cast<float>(random.NextDouble()));
  const float angle = 360 * static_cast<float>(random.NextDouble());
  return PlayerPosition() + Vec3(Math::Direction(angle) * std::sqrt(squared), 0);
}
