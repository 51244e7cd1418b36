#pragma once

#include <functional>
#include <vector>

#include "game/screens/missions/ui_mission_panel.h"

namespace Varrow {

class UiAchievementPresenter;

// The lifetime goals: of each kind the next tier that is not claimed.
class UiAchievementPanel final : public UiMissionPanel {
 public:
  void Describe(Fields& fields) override;

  Ref<UiAchievementPanel> Setup(std::function<void()> selected, std::function<void()> deselected);

 private:
  void RefreshRows();

  Ref<UiAchievementPresenter> itemPrefab;
  std::vector<Ref<UiAchievementPresenter>> achievementItems;
};

}  // namespace Varrow
