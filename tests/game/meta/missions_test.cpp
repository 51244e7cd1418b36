/*
 * Raises game events, or writes profile state directly, and checks how missions, medals, chests
 * and login rewards respond. The fixture boots to the menu, and its helpers look up a mission by
 * type in one of four trackers: dailies, weeklies, achievements and the launch event. The tests
 * share the Profile and Calendar state with the game logic, so order matters within a test: a day
 * count or clock shift has to come before the event or update that reads it. Later tests move the
 * calendar to check the edges of timed events.
 */
#include <functional>

#include "engine/core/date_time.h"
#include "game/data/app_events.h"
#include "game/data/app_ids.h"
#include "game/data/balance/mission_lookups.h"
#include "game/data/balance/mission_models.h"
#include "game/framework/runtime/timer.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/events/event_center_logic.h"
#include "game/meta/events/rookie_login_logic.h"
#include "game/meta/events/server_launch_logic.h"
#include "game/meta/missions/daily_reward_logic.h"
#include "game/meta/missions/mission_center_logic.h"
#include "game/meta/missions/mission_trackers.h"
#include "game/profile/profile.h"
#include "game/screens/events/ui_event_center_button.h"
#include "game/screens/main/state_main.h"
#include "support/menu_test.h"

namespace Varrow {
namespace {

namespace Balance = BalanceKit::BalanceUtils;
namespace Events = App::Events;
using enum MissionType;

class MissionsTest : public MenuTest {
 protected:
  MissionsTest() { BootToMenu(); }

  // The value of the first entry of that type, or -1 when the list has none.
  static int ValueOf(MissionLogicBase& tracker, MissionType type) {
    for (const auto& entry : *tracker.Missions()) {
      if (tracker.GetMissionModelByIndex(entry->id)->type == type) return entry->value;
    }
    return -1;
  }

  // Hands back the tracker's own shared entry, not a snapshot, so a caller can keep it and see
  // later counting or claims through it. It is null when the list has no such type, and callers
  // here dereference it unchecked.
  static Shared<MissionProfileModel> EntryOf(MissionLogicBase& tracker, MissionType type) {
    for (const auto& entry : *tracker.Missions()) {
      if (tracker.GetMissionModelByIndex(entry->id)->type == type) return entry;
    }
    return nullptr;
  }

  // These four have the same signature so that the case table can hold them as plain function
  // pointers and look up the tracker only when a case runs.
  static MissionLogicBase& Dailies() { return *MissionCenterLogic::Dailies(); }
  static MissionLogicBase& Weeklies() { return *MissionCenterLogic::Weeklies(); }
  static MissionLogicBase& Achievements() { return *MissionCenterLogic::Achievements(); }
  static MissionLogicBase& Launch() { return *EventCenterLogic::ServerLaunch(); }

  // Starts the next active day as the day change does.
  static void NewDay(int activeDay) {
    // The count is set before the event is raised, because listeners run during the raise and
    // would otherwise work with the previous day. The cast limits test days to the 16-bit range.
    Profile::SetActiveDayCount(ShortResult::Set(static_cast<int16_t>(activeDay)));
    Events::OnFirstLoginPerDay.RaiseGuarded();
  }
};

TEST_F(MissionsTest, EveryTrackerCountsTheEventsOfItsTypes) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    MissionLogicBase& (*tracker)();
    MissionType type;
    int added;
  };
  // Events without an amount add 1, while gems and coins add the amount passed. Names don't always
  // match: the upgrade event counts for Evolve, and the evolve event for KeyEvolution.
  const Case cases[]{
      {"shop", [] { Events::Purchase::OnShopPurchased.RaiseGuarded(); }, Dailies, Purchase_Shop, 1},
      {"energy", [] { Events::Purchase::OnEnergyPurchased.RaiseGuarded(); }, Dailies, Purchase_Energy, 1},
      {"patrol", [] { Events::Patrol::OnPatrolClaimed.RaiseGuarded(); }, Weeklies, Claim_Patrol, 1},
      {"quick patrol", [] { Events::Patrol::OnQuickPatrolClaimed.RaiseGuarded(); }, Dailies, QuickPatrol, 1},
      {"gems spent", [] { Events::OnGemSpent.RaiseGuarded(150); }, Weeklies, Spend_Gem_Total, 150},
      {"coins", [] { Events::OnCoinEarned.RaiseGuarded(900); }, Achievements, Get_Gold, 900},
      {"chest", [] { Events::OnChestOpened.RaiseGuarded(); }, Launch, Open_Chest, 1},
      {"merge", [] { Events::Items::OnMerged.RaiseGuarded(); }, Weeklies, Merge, 1},
      {"upgrade", [] { Events::Player::OnUpgraded.RaiseGuarded(); }, Achievements, Evolve, 1},
      {"evolve", [] { Events::Player::OnEvolved.RaiseGuarded(); }, Achievements, KeyEvolution, 1},
      {"high crate", [] { Events::Purchase::OnShopHighChestClaimed.RaiseGuarded(); }, Launch, Open_Chest_Eqpt_High, 1},
      {"login", [] { Events::OnFirstLoginPerDay.RaiseGuarded(); }, Achievements, Login, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read afresh for each case, since the boot and earlier cases may already have counted
    // something. A missing mission gives -1, which the next check reports as such instead of as a
    // wrong sum.
    const int before = ValueOf(c.tracker(), c.type);
    ASSERT_GE(before, 0);
    c.raise();
    EXPECT_EQ(ValueOf(c.tracker(), c.type), before + c.added);
  }
}

TEST_F(MissionsTest, LevelUpsCountUpToTheLevelAndLifetimeCoinsNeverWrap) {
  // Five level-ups at level 2 must leave 2, so the value is bound by the profile's level and not
  // by the number of events.
  Profile::Data().playerLevel = 2;
  for (int i = 0; i < 5; ++i) Events::Player::OnLevelUp.RaiseGuarded();
  EXPECT_EQ(ValueOf(Achievements(), Player_Level), 2);

  // The sum of 4,000,000,000 doesn't fit a 32-bit int and would wrap to -294,967,296. The counter
  // has to stop at the maximum, which also keeps the mission claimable.
  Events::OnCoinEarned.RaiseGuarded(2'000'000'000);
  Events::OnCoinEarned.RaiseGuarded(2'000'000'000);
  EXPECT_EQ(ValueOf(Achievements(), Get_Gold), 2'147'483'647);
  EXPECT_EQ(EntryOf(Achievements(), Get_Gold)->rewardState, RewardState::ReadyToClaim);
}

TEST_F(MissionsTest, AReadyMissionKeepsCountingAndAClaimedOneStops) {
  const auto coins = EntryOf(Achievements(), Get_Gold);
  Events::OnCoinEarned.RaiseGuarded(25000);
  EXPECT_EQ(coins->rewardState, RewardState::ReadyToClaim);
  Events::OnCoinEarned.RaiseGuarded(10);
  EXPECT_EQ(coins->value, 25010);
  Achievements().RewardClaimed(*Achievements().GetMissionModelByIndex(coins->id), *coins);
  Events::OnCoinEarned.RaiseGuarded(10);
  EXPECT_EQ(coins->value, 25010);
  EXPECT_EQ(coins->rewardState, RewardState::Claimed);
}

TEST_F(MissionsTest, MedalsOpenTheChestsTheyReach) {
  // Daily medals 10 (login), then 20 (two battles), then 10 and 10 (boss, patrol): thresholds 20, 40, 60, 80, 100.
  auto& dailies = static_cast<MedalMissionLogic&>(Dailies());
  // Resets the entry first, as the boot may already have counted it, then drives it to ready and
  // claims it. A failed ASSERT leaves only this lambda, so the test body goes on.
  const auto claim = [&](MissionType type, int times) {
    const auto entry = EntryOf(dailies, type);
    entry->value = 0;
    entry->rewardState = RewardState::NotReady;
    for (int i = 0; i < times; ++i) dailies.CheckMissionAndUpdateData(type, 1);
    ASSERT_EQ(entry->rewardState, RewardState::ReadyToClaim);
    dailies.RewardClaimed(*dailies.GetMissionModelByIndex(entry->id), *entry);
  };
  const auto states = [] {
    std::vector<RewardState> all;
    for (const auto& chest : Profile::DailiesChests()) all.push_back(chest->rewardState);
    return all;
  };
  using enum RewardState;
  claim(Login, 1);
  EXPECT_THAT(states(), testing::ElementsAre(NotReady, NotReady, NotReady, NotReady, NotReady));
  // The total goes from 10 to 30, past 20 but short of 40, so only the first chest opens.
  claim(Play_MainChapter, 2);
  EXPECT_THAT(states(), testing::ElementsAre(ReadyToClaim, NotReady, NotReady, NotReady, NotReady));
  // Claimed before more medals arrive, to show that reaching 40 opens the second chest without
  // reopening the first.
  dailies.ChestRewardClaimed(*Profile::DailiesChests()[0]);
  claim(Defeat_Boss, 1);
  EXPECT_THAT(states(), testing::ElementsAre(Claimed, ReadyToClaim, NotReady, NotReady, NotReady));
  EXPECT_EQ(Profile::DailiesMedal().value, 40);

  // The same event clears the dailies and counts the login. In the opposite order the new day's
  // login would be wiped and its mission left NotReady.
  NewDay(2);
  EXPECT_EQ(Profile::DailiesMedal().value, 0);
  EXPECT_THAT(states(), testing::ElementsAre(NotReady, NotReady, NotReady, NotReady, NotReady));
  EXPECT_EQ(EntryOf(dailies, Login)->rewardState, ReadyToClaim);  // cleared first, then counted
}

TEST_F(MissionsTest, TheDailyRewardOpensAChestEverySecondDayOfEachTen) {
  using enum RewardState;
  const auto states = [] {
    std::vector<RewardState> all;
    for (const auto& chest : Profile::DailyRewardChests()) all.push_back(chest->rewardState);
    return all;
  };
  EXPECT_TRUE(Profile::DailyRewardReady().value);
  EXPECT_THAT(states(), testing::Each(NotReady));
  MissionCenterLogic::DailyReward()->DayRewardClaimd();
  EXPECT_FALSE(MissionCenterLogic::DailyReward()->CanClaimAnyReward());

  NewDay(2);
  EXPECT_THAT(states(), testing::ElementsAre(ReadyToClaim, NotReady, NotReady, NotReady, NotReady));
  MissionCenterLogic::DailyReward()->ChestRewardClaimed(*Profile::DailyRewardChests()[0]);
  // Jumping from day 2 to day 10 skips days 4, 6 and 8, yet their chests must open along with the
  // one for day 10.
  NewDay(10);
  EXPECT_THAT(states(), testing::ElementsAre(Claimed, ReadyToClaim, ReadyToClaim, ReadyToClaim, ReadyToClaim));
  NewDay(11);  // a new cycle closes even the unclaimed ones
  EXPECT_THAT(states(), testing::Each(NotReady));
  // Day 12 is the second day of the second cycle, so the first chest opens again although it was
  // claimed in the cycle before.
  NewDay(12);
  EXPECT_THAT(states(), testing::ElementsAre(ReadyToClaim, NotReady, NotReady, NotReady, NotReady));
  EXPECT_TRUE(Profile::DailyRewardReady().value);
}

TEST_F(MissionsTest, TheFirstRunStartsAWholeWeek) {
  // Started at 09:00: the week ends at the seventh midnight from the one before.
  const int remaining = Weeklies().RemainTime();
  // 604800 - 32400 = 572400 seconds, or 6 days and 15 hours. The tolerance of 5 allows for time
  // that passes while the test runs.
  EXPECT_NEAR(remaining, 604800 - 9 * 3600, 5);
}

TEST_F(MissionsTest, LaunchMissionsWaitForTheirDayAndPayMedalsAndGems) {
  auto& launch = *EventCenterLogic::ServerLaunch();
  EXPECT_EQ(launch.CurrentDay(), 1);
  Shared<MissionProfileModel> dayThree;
  for (const auto& entry : *launch.Missions()) {
    if (Balance::ServerLaunch::GetMissionByIndex(entry->id).day == 3 && !dayThree) dayThree = entry;
    // Clears missions that are already claimable, so that the checks below depend on the day-three
    // entry alone.
    if (entry->rewardState == RewardState::ReadyToClaim) entry->rewardState = RewardState::NotReady;
  }
  dayThree->value = 1000;
  dayThree->rewardState = RewardState::ReadyToClaim;
  // The general check skips missions of days not yet reached, whereas the per-day one answers for
  // day 3 even on day 1.
  EXPECT_FALSE(launch.CanClaimAnyReward());
  EXPECT_TRUE(launch.CanCalimAnyRewardAtDay(3));
  launch.SetDay(3);
  EXPECT_TRUE(launch.CanClaimAnyReward());

  const int gems = Profile::Gems().value;
  const auto& row = Balance::ServerLaunch::GetMissionByIndex(dayThree->id);
  // Starting at 35, a medal reward of 5 or more crosses the first chest's threshold.
  Profile::ServerLaunch().medal = 35;
  launch.RewardClaimed(row, *dayThree);
  EXPECT_EQ(Profile::Gems().value, gems + row.rewardGem);
  EXPECT_EQ(Profile::ServerLaunch().medal, 35 + row.medalReward);
  EXPECT_EQ(Profile::ServerLaunch().chests[0]->rewardState, RewardState::ReadyToClaim);  // at 40
  EXPECT_EQ(dayThree->rewardState, RewardState::Claimed);
  EXPECT_THROW((void)launch.TimerId(), std::logic_error);
}

TEST_F(MissionsTest, RookieDaysOpenAsTheCalendarDaysCome) {
  auto& rookie = *EventCenterLogic::RookieLogin();
  using enum RewardState;
  EXPECT_THAT(Profile::RookieLogin().rewardStates,
              testing::ElementsAre(ReadyToClaim, NotReady, NotReady, NotReady, NotReady, NotReady, NotReady));
  rookie.DayRewardClaimd(0);
  // Three days on is the fourth day, so indexes 1 to 3 open together. Indexes are zero-based,
  // which makes 7 the first invalid one.
  Calendar::Shift(TimeSpan::FromSeconds(3 * 86400));
  rookie.UdpateData();
  EXPECT_THAT(Profile::RookieLogin().rewardStates,
              testing::ElementsAre(Claimed, ReadyToClaim, ReadyToClaim, ReadyToClaim, NotReady, NotReady, NotReady));
  EXPECT_THROW(rookie.DayRewardClaimd(7), std::out_of_range);

  // Shifts add up: 3 + 5 puts the clock eight days after the start. The event is over, but the
  // last day still opens and stays claimable.
  Calendar::Shift(TimeSpan::FromSeconds(5 * 86400));
  rookie.UdpateData();  // after the event, too
  EXPECT_EQ(rookie.RemainSeconds(), -1);
  EXPECT_FALSE(EventCenterLogic::IsAnyEventActive());
  EXPECT_EQ(Profile::RookieLogin().rewardStates[6], ReadyToClaim);

  // Now 22 days before the start, the remaining time isn't capped at one week.
  Calendar::Shift(TimeSpan::FromSeconds(-30 * 86400));  // before the first session
  EXPECT_GT(rookie.RemainSeconds(), 604800);
}

TEST_F(MissionsTest, TheEventButtonShowsForTheFirstWeekOnceTheEventsAreUnlocked) {
  const auto shown = [] {
    // Runs the button setup again on each call, so the result reflects the current clock and
    // unlocks. Inactive nodes are included because a hidden button must still be found.
    Quorvel::GameManager::CurrentState().As<State_Main>()->SetupButtons();
    return Scene::FindFirst<UiEventCenterButton>(Inactive::Include)->GetNode()->ActiveSelf();
  };
  EXPECT_FALSE(shown());
  UnlockQuietly(GameFeature::RookieLogin);
  UnlockQuietly(GameFeature::ServerLaunch);
  EXPECT_TRUE(shown());
  // Ten seconds short of 604800, and the next shift lands ten seconds past it. Unlike the
  // weeklies, this week runs from the start time and not from midnight.
  Calendar::Shift(TimeSpan::FromSeconds(604790));
  EXPECT_TRUE(shown());
  Calendar::Shift(TimeSpan::FromSeconds(20));
  EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace Varrow
