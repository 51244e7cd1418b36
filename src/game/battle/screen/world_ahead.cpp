/*
 * Collects what a battle is going to draw and prepares it in small steps. The constructor reads no
 * enemy or gem template: it only queues functions that will. PrepareNext then handles the players
 * in its first call and one queued template in each later call, so the cost is spread over many
 * calls.
 */
#include "game/battle/screen/world_ahead.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/animation/drawings_ahead.h"
#include "engine/render/camera.h"
#include "game/battle/camera/game_camera.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/pickups/pickup_config.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/data/factory.h"
#include "game/data/info/game_info.h"
#include "game/data/loaders/battle_loaders.h"
#include "game/data/loaders/enemy_loader.h"

namespace Varrow {
namespace {

constexpr int kGemKinds = 4;  // the ids that drops draw (Gameplay::GetDiamondID)

}  // namespace

WorldAhead::WorldAhead() {
  // At the camera's size now. The zooms of a level's plan widen the view by a few units: they draw on the same rungs
  // or those below, which are made too.
  pixelsPerUnit = GameCamera::Camera()->CurrentView().pixelsPerUnit;

  // Waves often share an enemy; the set lets each pair of id and type be queued once.
  std::set<std::pair<int, EnemyType>> enemies;
  for (const Shared<BalanceKit::WaveBalanceModel>& wave : GameInfo::waves) {
    if (!wave || wave->endTime < GameInfo::surviveTimer) continue;
    const int id = wave->enemy.enemyID;
    const EnemyType type = wave->enemy.type;
    // Bosses are left out here: BossSystem::PrepareNextBoss reads those ahead.
    if (type == EnemyType::Boss || !enemies.emplace(id, type).second) continue;
    // Captures copies, since the function runs after the loop's variables are gone.
    toRead.emplace_back([=] { return Template<>(Factory::EnemyLoader().LoadEnemyFromFile(id, type)); });
  }
  for (int gem = 1; gem <= kGemKinds; ++gem) {
    toRead.emplace_back([=] { return Template<>(Factory::DiamondLoader().LoadFromFile(gem)); });
  }
  for (const Shared<PickupConfig>& pickup : Factory::EnvironmentLoader().GetAllPickupConfig()) {
    if (pickup && pickup->pickupPrefab) toRead.emplace_back([=] { return pickup->pickupPrefab; });
  }
}

bool WorldAhead::PrepareNext() {
  const auto prepare = [&](const Node& root) { DrawingsAhead::Prepare(root, {pixelsPerUnit}); };
  // The first call returns true even with an empty queue. With three templates queued, the calls
  // return true, true, true and false.
  if (!std::exchange(playerDone, true)) {
    for (const Shared<Info::PlayerInfo>& player : GameInfo::players) {
      if (player && player->presenter) prepare(*player->presenter->GetNode());
      if (!player || !player->logic) continue;
      for (const SupplyInfo& supply : player->logic->Supplies()) {
        if (supply.upgrade) DrawingsAhead::PrepareNamedBy(*supply.upgrade, {pixelsPerUnit});
      }
    }
    return true;
  }
  if (next >= toRead.size()) return false;
  try {
    // `next` moves on before the read, so a template that throws is logged and passed over instead
    // of being tried again forever.
    const Template<> read = toRead[next++]();
    prepare(read.GetAsset()->Root());
  } catch (const std::exception& failure) {
    Log::Error("A battle's drawing could not be made ahead: {}", failure.what());
  }
  return next < toRead.size();
}

}  // namespace Varrow
