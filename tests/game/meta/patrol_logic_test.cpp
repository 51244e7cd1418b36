/*
 * Checks how time away and time in play turn into patrol rewards, and how a claim moves them into
 * the profile. The tests backdate two shared timers, one for the last claim and one for when play
 * was last seen, then call the logic directly or let frames of the booted menu run it. The last
 * test boots from a notification instead, so it prepares its launch data and profile before the
 * boot.
 */
#include "game/meta/patrol/patrol_logic.h"

#include "game/data/app_events.h"
#include "game/data/app_ids.h"
#include "game/framework/runtime/timer.h"
#include "game/profile/profile.h"
#include "game/screens/patrol/popup_patrol.h"
#include "support/fake_phone.h"
#include "support/menu_test.h"

namespace Varrow {
namespace {

using Quorvel::Timer;

constexpr int kHour = 3600;
constexpr int kLongest = 24 * kHour;
constexpr float kCoinsAnHour = 200;

class PatrolTest : public MenuTest {
 protected:
  PatrolTest() { BootToMenu(); }

  // A negative hoursAgo puts the start in the future, as after a clock that was set back.
  static void StartTimer(int id, int hoursAgo) { Timer::Set(id, kLongest, Timer::CurrentSeconds() - hoursAgo * kHour); }
};

TEST_F(PatrolTest, PaysOnceForThePartOfAnAbsenceThatFitted) {
  struct Case {
    int claimedHoursAgo, leftHoursAgo, paidHours;
    bool full;
  };
  // Accrual ends 24 hours after the claim, and the hours before leaving are not paid here: claimed
  // 30 and left 29 hours ago gives 24 - 1 = 23, while left 2 hours ago gives 24 - 28, so nothing.
  for (const Case& c : {Case{3, 2, 2, false}, Case{30, 29, 23, true}, Case{24 * 365, 24 * 365, 24, true},
                        Case{30, 2, 0, false},        // full and empty, so it starts over
                        Case{-168, -168, 0, false}})  // the clock was set back
  {
    SCOPED_TRACE(c.claimedHoursAgo);
    Profile::Patrol().ResetRewards();
    StartTimer(App::TimerIds::PatrolClaimDuration, c.claimedHoursAgo);
    StartTimer(App::TimerIds::PatrolLoggedOut, c.leftHoursAgo);
    PatrolLogic::CalculateOutAppReward();
    PatrolLogic::CalculateOutAppReward();
    EXPECT_NEAR(Profile::Patrol().coin, c.paidHours * kCoinsAnHour, 0.5f);
    EXPECT_NEAR(Profile::Patrol().designCount, c.paidHours * 0.3f, 0.01f);
    EXPECT_EQ(PatrolLogic::IsFull(), c.full);
    EXPECT_EQ(PatrolLogic::CanClaim(), c.paidHours > 0);
    // With a start 168 hours ahead, duration minus elapsed time would come to 192 hours, so the
    // result has to be capped.
    EXPECT_LE(PatrolLogic::RemainTimeToMaxDuration().value, kLongest);
  }
}

TEST_F(PatrolTest, PlayEarnsCoinsInSlicesThatACrashDoesNotPayAgain) {
  StartTimer(App::TimerIds::PatrolLoggedOut, 1);
  Time::SetScale(100);
  // At scale 100 this is 550 game seconds, short of the 600 in a slice; one more second passes the
  // mark and pays 200 / 6 coins.
  RunSeconds(5.5);
  EXPECT_FALSE(Profile::Patrol().AnyReward());
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Profile::Patrol().coin, kCoinsAnHour / 6);
  EXPECT_EQ(Profile::Patrol().designCount, 0);
  EXPECT_LE(PatrolLogic::LoggedOutPassedSeconds().value, 1);

  // The patrol is now past its 24 hours, so another 600 game seconds must add nothing.
  StartTimer(App::TimerIds::PatrolClaimDuration, 25);
  RunSeconds(6);
  EXPECT_FLOAT_EQ(Profile::Patrol().coin, kCoinsAnHour / 6);
}

TEST_F(PatrolTest, AClaimPaysWhatAccruedWhileThePopupWasOpen) {
  StartTimer(App::TimerIds::PatrolClaimDuration, 1);
  StartTimer(App::TimerIds::PatrolLoggedOut, 1);
  Profile::Patrol().coin = 1;
  Popup_Patrol::Open();
  RunSeconds(1);
  // Changed after the popup opened with 1 coin, so a claim that used the amount from opening would
  // fail. Halves go to the even neighbour: 12.5 pays 12 coins and 1.5 gives 2 items.
  Profile::Patrol().coin = 12.5f;
  Profile::Patrol().itemCount = 1.5f;
  const int coins = Profile::Coins().value;
  const int items = Profile::Inventory().ItemsCount();

  Tap("claimButton");
  Await("Popup_Reward");
  PressBack();
  EXPECT_EQ(Profile::Coins().value, coins + 12);
  EXPECT_EQ(Profile::Inventory().ItemsCount(), items + 2);
  EXPECT_FALSE(Profile::Patrol().AnyReward());
  EXPECT_NEAR(PatrolLogic::RemainSecondsToClaim().value, 600, 1);
  EXPECT_LE(PatrolLogic::LoggedOutPassedSeconds().value, 1);  // a sudden end now pays nothing of what was claimed
}

using PatrolNotificationTest = MenuTest;

TEST_F(PatrolNotificationTest, OpensThePatrolOnce) {
  Phone().launchData = R"({"delayTime": 60, "id": 4, "title": "T", "body": "B"})";
  Profile::OnFirstSession.Subscribe([] {
    Profile::SetBattleCount(1);
    for (const GameFeature feature : {GameFeature::Evolve, GameFeature::ChapterChest, GameFeature::Battle})
      UnlockQuietly(feature);
  });
  Boot();
  Await("Popup_Patrol");
  Tap("Popup_Patrol/frame/closeButton");
  // Raising the event again must not reopen the popup, as the notification has already been used.
  App::Events::OnMainSequenceCompleted.Raise();
  EXPECT_EQ(Top(), "State_Main");
}

}  // namespace
}  // namespace Varrow
