/*
 * Drives the mission centre, the rookie days and the launch week as a player would, then checks
 * the popups left open and the profile. The features are unlocked after the menu has booted, so
 * the menu's buttons are set up once more before a test taps them. Time is moved through the daily
 * timer or the calendar, not waited for.
 */
#include "engine/canvas/button.h"
#include "engine/core/date_time.h"
#include "game/data/app_events.h"
#include "game/data/app_ids.h"
#include "game/framework/runtime/timer.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/rewards/ui_reward_panel.h"
#include "game/profile/profile.h"
#include "game/screens/events/popup_rookie_login.h"
#include "game/screens/events/popup_server_launch.h"
#include "game/screens/main/state_main.h"
#include "game/screens/missions/ui_medal_mission_panel.h"
#include "game/screens/missions/ui_mission_rows.h"
#include "support/menu_test.h"

namespace Varrow {
namespace {

using Quorvel::GameManager;

class MissionScreensTest : public MenuTest {
 protected:
  MissionScreensTest() {
    BootToMenu();
    for (const GameFeature feature :
         {GameFeature::DailyReward, GameFeature::Missions, GameFeature::RookieLogin, GameFeature::ServerLaunch}) {
      UnlockQuietly(feature);
    }
    GameManager::CurrentState().As<State_Main>()->SetupButtons();
  }

  // Counts the whole stack, because Top() names just the uppermost popup; each match adds 1.
  static int RewardPopups() {
    int count = 0;
    for (const auto& popup : GameManager::Popups()) count += popup->ClassName() == "Popup_Reward";
    return count;
  }
};

TEST_F(MissionScreensTest, GoingToPlayFromAMissionClosesTheCentreAndClaimsNothing) {
  Tap("missionCenterButton");
  Await("Popup_MissionCenter");
  RunSeconds(1);
  Ref<Button> go;
  // Other panels have mission rows too, so the row must sit under the dailies. With several
  // unfinished ones the last found is used.
  for (const Ref<UiMissionPresenter>& row : Scene::FindAll<UiMissionPresenter>()) {
    if (row->GetNode()->GetInParent<UiDailiesPanel>() && row->profileModel->rewardState == RewardState::NotReady) {
      go = row->GetNode()->FindDescendant("notReadyButton")->Get<Button>();
    }
  }
  ASSERT_TRUE(go);
  go->Click();
  RunSeconds(1);
  EXPECT_EQ(Top(), "State_Main");
  // Leaving this way keeps the daily reward, unlike closing with back, which claims it.
  EXPECT_TRUE(Profile::DailyRewardReady().value);
}

TEST_F(MissionScreensTest, ClosingOnTheDailyRewardClaimsTheDayAndEveryReadyChestOnce) {
  Profile::SetActiveDayCount(ShortResult::Set(2));
  App::Events::OnFirstLoginPerDay.RaiseGuarded();  // the second active day opens the first chest
  Tap("dailyRewardButton");
  Await("Popup_MissionCenter");
  RunSeconds(1);
  PressBack();
  RunSeconds(1);
  // One popup for the day and one for the first chest.
  EXPECT_EQ(RewardPopups(), 2);
  EXPECT_FALSE(Profile::DailyRewardReady().value);
  EXPECT_EQ(Profile::DailyRewardChests()[0]->rewardState, RewardState::Claimed);
  const int gems = Profile::Gems().value;
  // One press for each reward popup; the gems are compared across their closing.
  PressBack();
  PressBack();
  RunSeconds(1);
  EXPECT_GT(Profile::Gems().value, gems);

  // The same visit again has nothing left to claim, so closing opens no reward popup.
  Tap("dailyRewardButton");
  Await("Popup_MissionCenter");
  RunSeconds(1);
  PressBack();
  RunSeconds(1);
  EXPECT_EQ(RewardPopups(), 0);
}

TEST_F(MissionScreensTest, TheRookieDaysAreRebuiltOnceWhenTheDayTurns) {
  // The day turns 1.5 s in, well within the three seconds run below.
  Quorvel::Timer::Set(App::TimerIds::Daily, 1.5f);
  Popup_RookieLogin::Open();
  RunSeconds(3);  // the day has turned, and the days were rebuilt
  const Ref<UiRewardPanel> panel = Scene::FindFirst<UiRewardPanel>();
  ASSERT_TRUE(panel);
  ASSERT_FALSE(panel->Items().empty());
  // The Ref turns empty if its tile is destroyed, so it betrays a rebuild even when the new tiles
  // look the same.
  const Ref<UiRewardPresenter> tile = panel->Items().front();
  RunSeconds(3);
  EXPECT_TRUE(tile);  // not built again at every second
}

TEST_F(MissionScreensTest, TheLaunchWeekOpensOnItsFirstDayWhenTheClockIsBeforeIt) {
  // Three days back puts the clock before the launch; the popup must settle on index 0, which is
  // day 1, and not on a negative day.
  Calendar::Shift(TimeSpan::FromSeconds(-3 * 86400));
  Popup_ServerLaunch::Open();
  RunSeconds(1);
  EXPECT_EQ(Top(), "Popup_ServerLaunch");
  EXPECT_TRUE(Scene::Find("dayButtons/day0/selectButton/selectedPanel")->ActiveSelf());
  EXPECT_EQ(Scene::FindAll<UiServerLaunchMissionItem>().size(), 4u);  // day 1's
}

}  // namespace
}  // namespace Varrow
