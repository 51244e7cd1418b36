#pragma once

#include "game/meta/events/event_property.h"
#include "game/meta/missions/mission_logic_base.h"

namespace BalanceKit {
struct ServerLaunchModel;
}

namespace Varrow {

// Missions for each of the first seven days, paying medals and gems, and chests that the medals open. The missions
// count from the first run, whatever their day; only claiming waits for the day.
class ServerLaunchLogic final : public MissionLogicBase, public IEventProperty {
 public:
  bool CanClaimAnyReward() const override;
  int TimerId() const override;  // it has none: throws
  MissionList* Missions() const override;
  ChestList* Chests() const override;
  void LoadFromBalanceKitToProfile() override;
  void Setup() override;
  void RewardClaimed(const BalanceKit::MissionModel& model, const MissionProfileModel& profileModel) override;
  void ChestRewardClaimed(const ChestRewardProfileModel& profileModel) override;
  const BalanceKit::MissionModel* GetMissionModelByIndex(int index) const override;

  double Duration() const override { return EventWindow::kSeconds; }
  DateTime StartDateTime() const override { return EventWindow::Start(); }
  double RemainSeconds() const override { return EventWindow::RemainSeconds(); }

  void SetDay(int day) { currentDay = day; }
  int CurrentDay() const { return currentDay; }
  bool CanCalimAnyRewardAtDay(int day) const;

 private:
  const BalanceKit::ServerLaunchModel& Row(int id) const;

  int currentDay = 1;  // the last day whose missions may be claimed
};

}  // namespace Varrow
