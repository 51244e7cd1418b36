/*
 * Runs a campaign battle whose crowd and gems are refilled before each frame. The constructor
 * turns the chapter's rows into waves, empties the game's own list, lets the battle open and then
 * raises the weapons. After that the caller alternates Steer, which picks the heading for the
 * coming frame, and RunFrame, which tops up, advances the game and checks that its clock moved.
 * The count `alive` ties them together: spawns raise it, the death event lowers it, and Steer now
 * and then counts it anew.
 */
#include "crowd_battle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "driver/bot/steering.h"
#include "engine/canvas/input.h"
#include "engine/physics/step_recording.h"
#include "engine/render/graphics.h"
#include "engine/runtime/application.h"
#include "game/battle/arena/playground.h"
#include "game/battle/arena/spawn_points.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/modes/game_logic_campaign.h"
#include "game/battle/pickups/diamond.h"
#include "game/battle/pickups/pickups.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/systems/diamond_system.h"
#include "game/battle/systems/enemy_system.h"
#include "game/battle/waves/wave_system.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/supplies/supply_upgrade_base.h"
#include "game/framework/states/game_manager.h"
#include "game/profile/profile.h"

using namespace Varrow;

namespace {

constexpr float kTurnPerFrame = 0.5f;  // degrees
constexpr int kFramesToOpen = 90;
constexpr int kFramesPerMove = 5;  // as the bot plays
constexpr int kFramesPerLook = 60;
constexpr float kGemField = 50;  // from the player, in world units

// Picks the wave class by the row's spawn type. A row of the fence kind gives null, which the
// constructor takes as a row to leave out.
std::unique_ptr<WaveBase> WaveOf(const Shared<BalanceKit::WaveBalanceModel>& row, RandomGenerator& random) {
  WaveSystem& system = *GameInfo::logic->TryGetSystem<WaveSystem>();
  const auto copy = MakeShared<BalanceKit::WaveBalanceModel>(*row);  // a group wave writes its corner into its row
  switch (row->spawnType) {
    case BalanceKit::EnemySpawnType::Solo:
      return std::make_unique<SoloWave>(copy, random, system);
    case BalanceKit::EnemySpawnType::Group:
      return std::make_unique<GroupWave>(copy, random, system);
    case BalanceKit::EnemySpawnType::Fixed:
      return std::make_unique<FixedWave>(copy, random, system);
    case BalanceKit::EnemySpawnType::InsideFence:
      break;
  }
  return nullptr;
}

}  // namespace

Shared<SupplyDefinition> SupplyNamed(std::string_view name) {
  for (const Shared<SupplyDefinition>& definition : Factory::Supplies().GetAllSupplyDefinitions()) {
    if (definition->Name() == name) return definition;
  }
  throw std::invalid_argument(fmt::format("No supply is called {}", name));
}

CrowdBattle::CrowdBattle(int enemyCount, int gemCount, std::span<const std::string_view> evolvedWeapons, Walk walk)
    : enemyCount(enemyCount), gemCount(gemCount), walk(walk) {
  Config::SetGodMode(true);
  Config::Instance().gameplay.pickupSpawnInterval = 1e9f;  // a box may hold a bomb
  Profile::Data().battleCount = 1;                         // past the tutorial
  GameInfo::Reset(GameMode::Campaign, MakeShared<GameLogic_Campaign>());
  GameInfo::logic->StartGame();
  for (const auto& row : GameInfo::waves) {
    if (row->enemy.type != EnemyType::NormalEnemy) continue;
    if (std::unique_ptr<WaveBase> wave = WaveOf(row, spawnRandom)) waves.push_back(std::move(wave));
  }
  if (waves.empty()) throw std::runtime_error("the chapter has no ordinary enemies");
  // The waves hold copies of their rows, so the game's list can be emptied without taking anything
  // from Spawn.
  GameInfo::waves.clear();
  // Counted as they die: a look at every enemy before every frame would be the bench's cost, not the game's.
  deaths = GameInfo::logic->TryGetSystem<EnemySystem>()->OnNormalEnemyDie.Subscribe(
      [this](EnemyPresenterBase&) { --alive; });
  GameInfo::boss.bossGroups.clear();
  // The bot would go for the gold chest, whose popup stops the battle.
  for (const Ref<GoldChest>& chest : Playground::Root()->GetAllInChildren<GoldChest>())
    chest->GetNode()->SetActive(false);
  // A second and a half, run past this class's own RunFrame: nothing is topped up yet, and `frame`
  // stays at 0.
  for (int i = 0; i < kFramesToOpen; ++i) Application::RunFrame(1.0 / 60);
  GameInfo::Player().stats.targetSkillPoint = 1e9f;
  PlayerLogic& logic = *GameInfo::Player().logic;
  for (const std::string_view name : evolvedWeapons) {
    // Levels are learnt one by one from wherever the weapon stands, so one already at the evolved
    // level is left as it is.
    const Shared<SupplyDefinition> weapon = SupplyNamed(name);
    while (logic.GetSupplyLevel(weapon) < SupplyUpgradeBase::kEvolvedLevel) logic.LearnNextLevel(weapon);
  }
}

CrowdBattle::~CrowdBattle() {
  // First of all, since the handler holds `this` and must not be called once the object is going.
  GameInfo::logic->TryGetSystem<EnemySystem>()->OnNormalEnemyDie.Unsubscribe(deaths);
  Input::Cancel();
  GameInfo::logic->GameFinished(GameFinishState::Pause);
  waves.clear();  // after the enemies that a fixed wave hears of
}

void CrowdBattle::Steer() {
  // At frame 0 this gives the first count. Later it mends the running one, in which an enemy that
  // left without a death event would still stand.
  if (frame % kFramesPerLook == 0) {
    alive = static_cast<int>(std::ranges::count_if(
        GameInfo::enemies, [](const Ref<EnemyPresenterBase>& enemy) { return enemy->IsActive() && enemy->IsAlive(); }));
  }
  if (walk == Walk::InCircles) {
    // A full turn takes 720 frames, or 12 seconds; at frame 179 the angle is 180 * 0.5 = 90
    // degrees.
    heading = Math::Direction(kTurnPerFrame * static_cast<float>(frame + 1));
  } else if (frame % kFramesPerMove == 0) {
    // Between two choices the old heading is kept, so the player changes direction at most 12
    // times a second.
    heading = Bot::ChooseDirection(heading);
  }
  Input::Steer(heading);
}

void CrowdBattle::RunFrame() {
  ++frame;
  // Before the frame, so that the newcomers are part of the work it does.
  TopUp();
  // The battle's own clock is the sign of life. If a frame leaves it as it was, the battle has
  // stopped, and going on would measure idle frames as if they were cheap ones.
  const float timeBefore = GameInfo::surviveTimer;
  Application::RunFrame(1.0 / 60);
  Graphics::DrawFrameDry();
  if (GameInfo::surviveTimer == timeBefore) {
    const Ref<Quorvel::GameState> popup = Quorvel::GameManager::CurrentPopup();
    throw std::runtime_error(
        fmt::format("the battle stands still at frame {}{}", frame, popup ? ", under " + popup->ClassName() : ""));
  }
}

Ref<EnemyPresenterBase> CrowdBattle::Spawn() {
  // The row moves on even when no enemy comes of it, so one that yields nothing cannot hold up the
  // others. With three waves the turns go 0, 1, 2, 0.
  const Ref<EnemyPresenterBase> enemy = waves[nextRow++ % waves.size()]->SpawnNow();
  return enemy && enemy->IsAlive() ? enemy : nullptr;
}

// Measured in the plane, without depth, over the enemies that pass the same test as in Steer's
// count.
float CrowdBattle::MedianDistance() const {
  std::vector<float> distances;
  const Vec2 player(PlayerPosition());
  for (const Ref<EnemyPresenterBase>& enemy : GameInfo::enemies) {
    if (enemy->IsActive() && enemy->IsAlive()) distances.push_back(glm::distance(Vec2(enemy->Position()), player));
  }
  return Median(std::move(distances));
}

void CrowdBattle::TopUp() {
  // Counts tries, not successes, so a frame's work is bounded even if no spawn succeeds. A crowd
  // of 10,000 needs at least 500 frames to come in.
  for (int i = 0; i < kSpawnsPerFrame && alive < enemyCount; ++i) alive += Spawn() != nullptr;
  // Gems have no limit per frame: the first call lays out the whole field. The loop can end only
  // because a spawned gem joins `GameInfo::diamonds` at once.
  while (std::ssize(GameInfo::diamonds) < gemCount) {
    const int id = random.Next(1, 5);
    GameInfo::logic->TryGetSystem<DiamondSystem>()->SpawnDiamond(id, PointAround(5, kGemField));
  }
  // The kills drop more: the farthest go back to the pool, or the field would grow for as long as the bench runs.
  const auto excess = std::ssize(GameInfo::diamonds) - gemCount;
  if (excess <= 0) return;
  const Vec2 player(PlayerPosition());
  // A member, so that its storage is used again from frame to frame.
  farthest.clear();
  for (const Ref<Diamond>& gem : GameInfo::diamonds)
    farthest.push_back({glm::distance(Vec2(gem->Position()), player), gem});
  // Brings the `excess` farthest to the front, in no order, which is cheaper than a full sort.
  // With 2003 gems for 2000 wanted, the first three entries are the ones to go.
  std::ranges::nth_element(farthest, farthest.begin() + excess, std::ranges::greater{}, &GemAway::distance);
  // Goes over the copied references, so the game's list may change underneath without upsetting
  // the loop.
  for (auto gem = farthest.begin(); gem != farthest.begin() + excess; ++gem) {
    gem->gem->SetActive(false);
    gem->gem->OnDeactive.Raise(*gem->gem);
  }
}

// Evenly over the area between two circles around the player.
Vec3 CrowdBattle::PointAround(float nearest, float farthest) {
  // Drawn between the squares, since area grows with the square of the radius. From 5 to 50, a
  // draw of 0.5 gives the root of 1262.5, about 35.5, where a plain middle of 27.5 would crowd the
  // gems near the player.
  const float squared = Math::Lerp(nearest * nearest, farthest * farthest, static_cast<float>(random.NextDouble()));
  const float angle = 360 * static_cast<float>(random.NextDouble());
  return PlayerPosition() + Vec3(Math::Direction(angle) * std::sqrt(squared), 0);
}
