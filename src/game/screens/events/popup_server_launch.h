#pragma once

#include <functional>
#include <vector>

#include "game/framework/states/game_state.h"
#include "game/profile/records/mission_profile_models.h"
#include "game/screens/missions/ui_mission_rows.h"

class Button;
class UiRewardPanel;

namespace BalanceKit {
struct ServerLaunchMissionChestModel;
struct ServerLaunchModel;
}  // namespace BalanceKit

namespace Quorvel {
class UIProgressBar;
}
namespace Quorvel::Localization {
class LocalText;
}

namespace Varrow {

class UiItemRewardPresenter;
class UiRewardPresenter;

// A tab of a row. A locked one keeps its look when the others are deselected, but can still be selected.
class UiSubPanelButton final : public Quorvel::Base {
 public:
  void Describe(Fields& fields) override;

  void Setup(int tabIndex, std::function<void(int)> selected);
  void Select();
  void Deselect();
  void SetLock(bool locked);
  void UpdateNotify(bool active);
  void ShowSelected(bool selected);  // the look alone
  bool IsLocked() const { return lockState; }

 private:
  Ref<Button> selectButton;
  Ref<Node> selectedPanel;
  Ref<Node> deselectedPanel;
  Ref<Node> lockPanel;
  std::vector<Ref<Node>> notifies;

  std::function<void(int)> onSelect;
  int index = 0;
  bool lockState = false;
};

// A launch mission: its goal, its gems and medals, and its button.
class UiServerLaunchMissionItem final : public UiMissionRow {
 public:
  void Describe(Fields& fields) override;

  Ref<UiServerLaunchMissionItem> Setup(Action notReady, Action claim);
  void Refresh(Shared<MissionProfileModel> entry, const BalanceKit::ServerLaunchModel& row);
  Ref<Node> ClaimTransform() const;

  const BalanceKit::ServerLaunchModel* model = nullptr;

 private:
  Ref<Node> claimedPanel;
  Ref<Quorvel::Localization::LocalText> rewardValue;
  Ref<UiRewardPresenter> gemRewardPresenter;
};

// A chest that the launch medals open.
class UiServerLaunchChest : public UiChestView {
 public:
  virtual void Refresh(Shared<ChestRewardProfileModel> entry, const BalanceKit::ServerLaunchMissionChestModel& row);
  virtual bool IsItemChest() const { return false; }

  const BalanceKit::ServerLaunchMissionChestModel* model = nullptr;
};

// One that shows the piece of equipment it holds.
class UiServerLaunchItemChest final : public UiServerLaunchChest {
 public:
  void Describe(Fields& fields) override;

  void Refresh(Shared<ChestRewardProfileModel> entry, const BalanceKit::ServerLaunchMissionChestModel& row) override;
  bool IsItemChest() const override { return true; }

 private:
  Ref<UiItemRewardPresenter> rewardItemPreseneter;
};

// The launch week: a tab for each day with that day's missions, and the medal chests below.
class Popup_ServerLaunch final : public Quorvel::GameState {
 public:
  static void Open();
  static void SetMedal(int value);  // adds to the medals, for testing
  static void AddConsoleCommands();

  void Describe(Fields& fields) override;

  Ref<Popup_ServerLaunch> Setup(std::function<void()> closed);
  void RefreshMissions(int dayIndex);
  void RefreshChests();
  void OnChestRewardClaimed(Ref<UiServerLaunchChest> chest);
  void OnNotReadyChest(Ref<UiServerLaunchChest> chest);
  void OnMissionRewardClaimed(Ref<UiServerLaunchMissionItem> mission);
  void OnMissionNotReady();
  void Back() override;

 private:
  Routine Refresh(bool refreshMissions, bool refreshChests);
  void HidePreview();

  Ref<Button> button;
  std::vector<Ref<UiSubPanelButton>> dayButtons;
  Ref<Quorvel::UIProgressBar> chestProgress;
  std::vector<Ref<UiServerLaunchChest>> chestItems;
  Ref<UiRewardPanel> chestRewardPanel;
  Ref<Quorvel::Localization::LocalText> remainTimeText;
  Ref<UiServerLaunchMissionItem> itemPrefab;

  int currentDayIndex = 0;
  std::vector<Ref<UiServerLaunchMissionItem>> missionItems;
  std::function<void()> onClose;
};

}  // namespace Varrow
