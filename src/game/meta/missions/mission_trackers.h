#pragma once

#include "game/meta/missions/mission_logic_base.h"
#include "game/services/logic/analytics.h"

namespace Varrow {

// Daily and weekly missions pay medals, and medals open their chests. The two differ in their lists and their reset.
class MedalMissionLogic : public MissionLogicBase {
 public:
  void LoadFromBalanceKitToProfile() override;
  void RewardClaimed(const BalanceKit::MissionModel& model, const MissionProfileModel& profileModel) override;
  void ResetData() override;

  virtual int Medal() const = 0;
  virtual void SetMedal(int medal) const = 0;

 protected:
  void MatchTables();

  virtual int MissionRows() const = 0;
  virtual int ChestRows() const = 0;
  virtual int ChestThreshold(int row) const = 0;
  virtual Zyl::Analytics::Design::MissionCatergory Category() const = 0;
};

// Cleared at the first start of each local day, before that day's login counts.
class DailiesMissionLogic final : public MedalMissionLogic {
 public:
  int TimerId() const override;
  MissionList* Missions() const override;
  ChestList* Chests() const override;
  void Setup() override;
  void RegisterToApp() override;
  const BalanceKit::MissionModel* GetMissionModelByIndex(int index) const override;
  int Medal() const override;
  void SetMedal(int medal) const override;

 private:
  int MissionRows() const override;
  int ChestRows() const override;
  int ChestThreshold(int row) const override;
  Zyl::Analytics::Design::MissionCatergory Category() const override;
};

// Cleared at the first start after its timer ran out, which ends seven days after the last local midnight.
class WeekliesMissionLogic final : public MedalMissionLogic {
 public:
  static constexpr int kWeekSeconds = 604800;

  int TimerId() const override;
  MissionList* Missions() const override;
  ChestList* Chests() const override;
  void Setup() override;
  void ResetData() override;
  const BalanceKit::MissionModel* GetMissionModelByIndex(int index) const override;
  int Medal() const override;
  void SetMedal(int medal) const override;

 private:
  static void StartWeek();

  int MissionRows() const override;
  int ChestRows() const override;
  int ChestThreshold(int row) const override;
  Zyl::Analytics::Design::MissionCatergory Category() const override;
};

// For the life of the profile. They pay gems, which the caller grants.
class AchievementLogic final : public MissionLogicBase {
 public:
  bool CanClaimAnyReward() const override;
  int TimerId() const override;
  MissionList* Missions() const override;
  ChestList* Chests() const override { return nullptr; }
  void LoadFromBalanceKitToProfile() override;
  void Setup() override;
  void RewardClaimed(const BalanceKit::MissionModel& model, const MissionProfileModel& profileModel) override;
  void ResetData() override;
  const BalanceKit::MissionModel* GetMissionModelByIndex(int index) const override;
};

}  // namespace Varrow
