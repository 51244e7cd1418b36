#pragma once

#include <functional>

#include "game/framework/states/game_state.h"

namespace Varrow {

class UiAchievementPanel;
class UiDailiesPanel;
class UiDailyRewardPanel;
class UiMissionPanel;
class UiWeekliesPanel;

enum class MissionCenterTab { DailyReward = 0, Dailies = 1, Weeklies = 2, Achievement = 3 };

// The daily reward, the daily and weekly missions and the achievements, one tab each. A tab shows only once its
// feature is unlocked.
class Popup_MissionCenter final : public Quorvel::GameState {
 public:
  void Describe(Fields& fields) override;

  Ref<Popup_MissionCenter> Setup(MissionCenterTab openOn, std::function<void()> closed);
  void Back() override;

 private:
  void OnStart() override;
  Routine SelectFirstTab();
  std::function<void()> SelectOnly(Ref<UiMissionPanel> panel);

  Ref<UiDailiesPanel> dailiesPanel;
  Ref<UiWeekliesPanel> weekliesPanel;
  Ref<UiAchievementPanel> achievementPanel;
  Ref<UiDailyRewardPanel> dailyRewardPanel;

  std::function<void()> onClose;
  MissionCenterTab tab = MissionCenterTab::Dailies;
};

}  // namespace Varrow
