#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/event.h"
#include "game/data/balance/level_models.h"

namespace Varrow {

class BossPresenterBase;

// Runs the level's boss groups, one at a time, and keeps `GameInfo::boss`. The survive timer stands still meanwhile.
class BossSystem : public Tracked {
 public:
  // Make it once the groups and the survive timer are set: a resumed battle skips the groups that lie behind it.
  BossSystem();

  // Call it before the frame's time is added to the survive timer: a group that is due then always starts before the
  // battle can be won.
  void Tick(float deltaTime);
  void DestroySystem();

  // Reads the template, art and sounds of one boss still to come that has not been read ahead, and keeps them for the
  // battle, so that its arrival does not read them in its own frame. False once none is left.
  bool PrepareNextBoss();

  void InsertNewBoss(const BalanceKit::BossGroupBalanceModel& group);
  const std::vector<BalanceKit::BossGroupBalanceModel>& BossGroups() const;

  Event<const BalanceKit::BossGroupBalanceModel&> OnBossGroupStart;  // `bossGroupHeadIndex` is still this group's
  Event<BossPresenterBase&> OnBossDie;
  Event<const BalanceKit::BossGroupBalanceModel&> OnBossGroupEnd;

 private:
  void StartGroup(BalanceKit::BossGroupBalanceModel group);
  void PlaceBosses(const std::vector<BalanceKit::BossBalanceModel>& rows);
  void RemoveBoss(BossPresenterBase& boss);
  void EndGroup();

  std::optional<BalanceKit::BossGroupBalanceModel> currentBossGroupModel;
  float updateTimer = 0;
  std::set<int> preparedIds;
  std::vector<Template<BossPresenterBase>> prepared;
};

}  // namespace Varrow
