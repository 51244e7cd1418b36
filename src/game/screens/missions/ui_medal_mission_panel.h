#pragma once

#include <functional>
#include <vector>

#include "game/meta/rewards/reward_info.h"
#include "game/profile/records/mission_profile_models.h"
#include "game/screens/missions/ui_mission_panel.h"

namespace Quorvel {
class UIProgressBar;
}
class UiRewardPanel;

namespace BalanceKit {
struct MissionModel;
}

namespace Varrow {

class MedalMissionLogic;
class UiChestView;
class UiMissionPresenter;

// The daily or the weekly missions: one row for each kind of goal, and the chests that their medals open.
class UiMedalMissionPanel : public UiMissionPanel {
 public:
  void Describe(Fields& fields) override;

  Ref<UiMedalMissionPanel> Setup(std::function<void()> selected, std::function<void()> deselected);

 protected:
  // What differs between the two.
  virtual MedalMissionLogic& Tracker() const = 0;
  virtual int ChestCount() const = 0;
  virtual int ChestThreshold(int row) const = 0;
  virtual RewardList ChestPreview(int row) const = 0;
  virtual RewardList ChestRewards(int row) const = 0;  // draws the design cards
  virtual const char* ChestItemText() const = 0;
  virtual void MedalsFlyIn(int medals) const = 0;

 private:
  void RefreshChests();
  void RefreshMissions();
  Routine RefreshSoon(bool missions);
  void ClaimChest(Ref<UiChestView> chest);
  void PreviewChest(Ref<UiChestView> chest);
  void HidePreview();
  int ChestRow(const Ref<UiChestView>& chest) const;

  Ref<Button> button;
  Ref<Quorvel::UIProgressBar> chestProgress;
  std::vector<Ref<UiChestView>> chestItems;
  Ref<UiRewardPanel> chestRewardPanel;
  Ref<UiMissionPresenter> itemPrefab;

  std::vector<Ref<UiMissionPresenter>> missionItems;
};

class UiDailiesPanel final : public UiMedalMissionPanel {
 protected:
  MedalMissionLogic& Tracker() const override;
  int ChestCount() const override;
  int ChestThreshold(int row) const override;
  RewardList ChestPreview(int row) const override;
  RewardList ChestRewards(int row) const override;
  const char* ChestItemText() const override { return "dailies_chest"; }
  void MedalsFlyIn(int medals) const override;
};

class UiWeekliesPanel final : public UiMedalMissionPanel {
 protected:
  MedalMissionLogic& Tracker() const override;
  int ChestCount() const override;
  int ChestThreshold(int row) const override;
  RewardList ChestPreview(int row) const override;
  RewardList ChestRewards(int row) const override;
  const char* ChestItemText() const override { return "weeklies_chest"; }
  void MedalsFlyIn(int medals) const override;
};

// Sorts in place, ready first, then running, then claimed, and by id within each, so that a kind's first tier leads.
void SortMissions(MissionList& list);
// Of each kind of goal, the first entry after sorting.
std::vector<Shared<MissionProfileModel>> OnePerType(MissionList& list,
                                                    const std::function<const BalanceKit::MissionModel&(int)>& rowOf,
                                                    bool skipClaimed);

}  // namespace Varrow
