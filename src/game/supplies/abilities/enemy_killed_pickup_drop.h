#pragma once

#include "engine/assets/template.h"
#include "game/data/supplies/ability.h"

namespace Varrow {

class CollectableBase;

// Every so many enemies and mini-bosses, one leaves a pickup behind.
class EnemyKilledPickupDrop final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void OnEntityKilled(MessageData::AttackData& hit) override;

  Template<CollectableBase> pickupTemplate;
  int enemyKillCount = 200;

 private:
  int enemyKilledCounter = 0;
};

}  // namespace Varrow
