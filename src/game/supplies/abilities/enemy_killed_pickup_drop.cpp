/*
 * Counts the player's kills and drops a pickup where the one that completes the count fell. Full
 * bosses neither add to the count nor drop anything.
 */
#include "game/supplies/abilities/enemy_killed_pickup_drop.h"

#include "engine/assets/fields.h"
#include "game/battle/arena/playground.h"
#include "game/battle/entities/entity.h"
#include "game/battle/pickups/collectable_base.h"

namespace Varrow {

void EnemyKilledPickupDrop::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("pickupTemplate", pickupTemplate).Required();
  fields("enemyKillCount", enemyKillCount).AtLeast(1);
}

void EnemyKilledPickupDrop::OnEntityKilled(MessageData::AttackData& hit) {
  const EntityType type = hit.receiver->Type();
  if (type != EntityType::NormalEnemy && type != EntityType::MiniBossEnemy) return;
  // With 200 set, the 200th kill drops a pickup and the count starts again from 0.
  if (++enemyKilledCounter < enemyKillCount) return;
  enemyKilledCounter = 0;

  const Ref<CollectableBase> pickup = ::Clone(pickupTemplate, Playground::Root());
  pickup->SetPosition(hit.receiver->Position());
  // Setup comes last, so the pickup is already in its place when it runs.
  pickup->Setup();
}

}  // namespace Varrow
