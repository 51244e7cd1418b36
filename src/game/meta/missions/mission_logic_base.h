#pragma once

#include <functional>

#include "game/data/mission_type.h"
#include "game/profile/records/mission_profile_models.h"

namespace BalanceKit {
struct MissionModel;
}

namespace Varrow {

// A tracker of counted goals. It keeps nothing of its own: its missions and chests are lists of the profile, and the
// definitions rows of the balance tables, matched by the entries' ids. The game's events count towards its missions.
class MissionLogicBase {
 public:
  virtual ~MissionLogicBase() = default;

  virtual bool CanClaimAnyReward() const;
  virtual int RemainTime() const;  // whole seconds left on the tracker's timer; negative once it is overdue
  virtual int TimerId() const = 0;
  virtual MissionList* Missions() const = 0;  // none for a tracker without missions
  virtual ChestList* Chests() const = 0;      // none for a tracker without chests
  virtual void LoadFromBalanceKitToProfile() = 0;
  virtual void Setup() = 0;
  virtual void RewardClaimed(const BalanceKit::MissionModel& model, const MissionProfileModel& profileModel);
  virtual void ChestRewardClaimed(const ChestRewardProfileModel& profileModel);
  virtual void ResetData();
  virtual void RegisterToApp();
  // Throws for an id without a row; none for a tracker without missions.
  virtual const BalanceKit::MissionModel* GetMissionModelByIndex(int index) const;
  virtual void ValdiateMissionReward(MissionProfileModel& profileModel, const BalanceKit::MissionModel& model);

  void CheckMissionAndUpdateData(MissionType missionType, int value);
  void CheckMissionCondition(const std::function<bool(MissionType)>& searcher,
                             const std::function<void(MissionProfileModel&)>& action);

  // The entry of the list with this id, or none.
  static Shared<MissionProfileModel> FindMission(const MissionList& list, int id);
  static Shared<ChestRewardProfileModel> FindChest(const ChestList& list, int id);

 protected:
  // Lists that match their tables: an entry for each row, and none without one. A new row starts afresh.
  static void MatchMissions(MissionList& list, int rows);
  static void MatchChests(ChestList& list, int rows);
  static MissionList FreshMissions(int rows);
  static ChestList FreshChests(int rows);

  // Opens every closed chest whose threshold the medals have reached.
  void OpenChestsFor(int medals, const std::function<int(int)>& thresholdOf);
};

}  // namespace Varrow
