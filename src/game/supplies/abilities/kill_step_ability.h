#pragma once

#include "game/data/supplies/ability.h"

namespace Varrow {

// Does something every so many kills.
class KillStepAbility : public Ability {
 public:
  void Describe(Fields& fields) override;
  void OnAttach() override;

  int enemyKillCount = 200;

 protected:
  // True when enough were killed since the last step. Kills beyond that are not carried over.
  bool TakeKillStep();

 private:
  int lastEnemyKilledStat = 0;
};

}  // namespace Varrow
