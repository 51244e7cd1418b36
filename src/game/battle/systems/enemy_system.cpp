/*
 * Brings enemies into the battle and drives them. An ordinary enemy comes from the idle pool, else
 * from the stock made ahead, else it is created on the spot; its `OnDestroy` puts it into the pool
 * for the next spawn. Whatever is spawned joins `GameInfo::enemies`, the shared list that both
 * tick methods walk. Only `Tick` prunes that list, and only from time to time, so its readers can
 * meet inactive enemies in between.
 */
#include "game/battle/systems/enemy_system.h"

#include <algorithm>

#include "game/battle/arena/playground.h"
#include "game/battle/entities/enemy_presenter_base.h"
#include "game/battle/loaders/factory_creators.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/info/game_info.h"

namespace Varrow {

Ref<EnemyPresenterBase> EnemySystem::SpawnEnemy(const BalanceKit::EnemyBalanceModel& model,
                                                BalanceKit::EnemySpawnType spawnType, Vec3 position,
                                                std::function<void()> onDeath) {
  const Ref<EnemyPresenterBase> enemy =
      model.type == EnemyType::NormalEnemy ? TakeNormalEnemy(model) : CreateMiniBoss(model);
  if (!enemy) return nullptr;
  enemy->OnDie.Subscribe(std::move(onDeath));
  enemy->SetPosition(position);
  enemy->Setup(model, spawnType);
  // One that is reused before the next prune still has its entry.
  if (std::ranges::find(GameInfo::enemies, enemy) == GameInfo::enemies.end()) GameInfo::enemies.push_back(enemy);
  return enemy;
}

Ref<EnemyPresenterBase> EnemySystem::TakeNormalEnemy(const BalanceKit::EnemyBalanceModel& model) {
  Ref<EnemyPresenterBase> enemy = normalEnemyObjectPool.TryPop(model.enemyID);
  if (enemy) {
    // Drops the subscriptions of its last life. Without this, those added below would pile up with
    // each reuse, and one death would be reported several times.
    enemy->ResetEvents();
  } else if ((enemy = madeAhead.TryPop(model.enemyID))) {
    enemy->GetNode()->SetParent(Playground::Root());  // which makes it active: its life begins here
  } else {
    enemy = Factory::Enemies::CreateEnemy(model.enemyID, model.type, Playground::Root());
  }
  enemy->OnDie.Subscribe(this, [this, &dying = *enemy] { OnNormalEnemyDie.Raise(dying); });
  enemy->OnDestroy.Subscribe(this, [this](EnemyPresenterBase& gone) { normalEnemyObjectPool.Push(gone.Id(), &gone); });
  return enemy;
}

// Never reused: its object lies inactive until the arena is cleared.
Ref<EnemyPresenterBase> EnemySystem::CreateMiniBoss(const BalanceKit::EnemyBalanceModel& model) {
  const Ref<EnemyPresenterBase> enemy = Factory::Enemies::CreateEnemy(model.enemyID, model.type, Playground::Root());
  if (enemy) enemy->OnDie.Subscribe(this, [this, &dying = *enemy] { OnMiniBossEnemyDie.Raise(dying); });
  return enemy;
}

int EnemySystem::MakeAhead(const BalanceKit::EnemyBalanceModel& model, int wanted, int budget) {
  if (model.type != EnemyType::NormalEnemy) return 0;
  const int id = model.enemyID;
  int made = 0;
  // Idle enemies and those made ahead count alike: with 10 wanted, 4 idle and 3 in stock, a budget
  // of 8 makes just 3.
  while (made < budget && normalEnemyObjectPool.Count(id) + madeAhead.Count(id) < wanted) {
    if (!madeAheadParent) {
      madeAheadParent = Node::Create("EnemiesMadeAhead", Playground::Root());
      madeAheadParent->SetActive(false);
    }
    const Ref<EnemyPresenterBase> enemy = Factory::Enemies::CreateEnemy(id, model.type, madeAheadParent);
    // A failed creation raises neither count, so going on would loop forever.
    if (!enemy) break;
    madeAhead.Push(id, enemy);
    ++made;
  }
  return made;
}

EnemyPresenterBase& EnemySystem::RespawnEnemy(EnemyPresenterBase& enemy, Vec3 position) {
  // The enemy keeps its subscriptions and its place in the list, so unlike `SpawnEnemy` this adds
  // neither.
  enemy.SetPosition(position);
  enemy.ReSetup();
  return enemy;
}

void EnemySystem::Tick(float deltaTime) {
  // By index, with the size read anew each time: an enemy that spawns others in its tick makes the
  // vector grow, which would break iterators.
  for (size_t i = 0; i < GameInfo::enemies.size(); ++i) GameInfo::enemies[i]->Tick(deltaTime);

  deactivatedEnemiesTimer += deltaTime;
  if (deactivatedEnemiesTimer < Config::Gameplay().deactivatedEnemiesUpdateRate) return;
  deactivatedEnemiesTimer = 0;
  std::erase_if(GameInfo::enemies, [](const Ref<EnemyPresenterBase>& enemy) { return !enemy->IsActive(); });
}

void EnemySystem::FixedTick(float step) {
  for (size_t i = 0; i < GameInfo::enemies.size(); ++i) GameInfo::enemies[i]->FixedTick(step);
}

void EnemySystem::DestroySystem() {
  for (const Ref<EnemyPresenterBase>& enemy : GameInfo::enemies) {
    if (enemy) enemy->GetNode()->Destroy();
  }
  GameInfo::enemies.clear();
  normalEnemyObjectPool.Clear();
  madeAhead.Clear();
  if (madeAheadParent) madeAheadParent->Destroy();
}

}  // namespace Varrow
