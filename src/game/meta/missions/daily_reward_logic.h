#pragma once

#include "game/meta/missions/mission_logic_base.h"

namespace Varrow {

// One day reward on each day the game is started, and five chests that open on every second such day of each ten.
// It counts no event, and the panel grants what it pays.
class DailyRewardLogic final : public MissionLogicBase {
 public:
  bool CanClaimAnyReward() const override;
  int TimerId() const override;  // the day's, which runs out at local midnight
  MissionList* Missions() const override { return nullptr; }
  ChestList* Chests() const override;
  void LoadFromBalanceKitToProfile() override;
  void Setup() override;
  void ResetData() override;
  void RegisterToApp() override;

  void DayRewardClaimd();

 private:
  void OnNewDay();
};

}  // namespace Varrow
