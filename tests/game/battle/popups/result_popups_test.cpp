/*
 * Ends battles at chosen times and reads back what the result popup shows of them: level name,
 * kills, time, record and the gold piggy's fill. A test sets up the profile, starts a battle, ends
 * it through Finish, then reads labels and panels by node name. The profile lives on between the
 * battles of one test, so what one battle records bears on the next.
 */
#include "game/battle/popups/result_popup.h"
#include "game/framework/runtime/console_commands.h"
#include "game/meta/gold_piggy/gold_piggy_data_presenter.h"
#include "popup_test.h"

using namespace Varrow;
namespace Piggy = GoldPiggy::Presenters::GoldPiggyDataPresenter;

namespace {

class ResultPopupTest : public BattlePopupTest {
 protected:
  void Finish(GameFinishState state, float seconds) {
    // The timer goes in first, since the result takes its time from it; the four seconds let the
    // popup open before a test reads it.
    GameInfo::surviveTimer = seconds;
    Logic().GameFinished(state);
    RunSeconds(4);
  }
};

TEST_F(ResultPopupTest, ALossNamesItsLevelTimesAndRecord) {
  Profile::Data().headChapterTimeRecord = 60;
  StartCampaign();
  Player().stats.enemyKillCount = 40;
  Player().stats.bossKillCount = 2;
  Finish(GameFinishState::Lose, 125.4f);
  EXPECT_EQ(Label("levelNumberTitle"), "Chapter 1");
  EXPECT_EQ(Label("killCountText"), "42");
  EXPECT_EQ(Label("timeText"), "02:05");
  EXPECT_EQ(Label("bestTimeText"), "Best:02:05");
  EXPECT_TRUE(Shown("newRecordPanel"));
  EXPECT_EQ(Piggy::ActiveGoldPiggyProgress(), 0) << "the piggy is still locked";
  CloseResult();

  StartTrial(2, 1);
  // 3,900 seconds are an hour and five minutes; the label leaves out the hour, hence 05:00.
  Finish(GameFinishState::Lose, 65 * 60);
  EXPECT_EQ(Label("levelNumberTitle"), "Chapter 3, Trial 2");
  EXPECT_EQ(Label("timeText"), "05:00");
  EXPECT_FALSE(Shown("newRecordPanel"));
}

// The time shown is the one kept: a record of 02:13 is never set by a loss shown as 02:12.
TEST_F(ResultPopupTest, ALossShowsTheTimeItRecords) {
  // Halves go to the even second: 132.5 is shown as 02:12, 133.5 as 02:14. A time that rounds to
  // the record itself, 133.4 against 133, is no new record.
  const struct {
    int record;
    float time;
    const char* shown;
    const char* best;
    bool isNew;
  } cases[]{{100, 132.6f, "02:13", "Best:02:13", true},
            {100, 132.5f, "02:12", "Best:02:12", true},
            {133, 132.6f, "02:13", "Best:02:13", false},
            {133, 133.4f, "02:13", "Best:02:13", false},
            {133, 133.5f, "02:14", "Best:02:14", true}};
  for (const auto& [record, time, shown, best, isNew] : cases) {
    Profile::Data().headChapterTimeRecord = record;
    StartCampaign();
    Finish(GameFinishState::Lose, time);
    EXPECT_EQ(Label("timeText"), shown) << time;
    EXPECT_EQ(Label("bestTimeText"), best) << time;
    EXPECT_EQ(Shown("newRecordPanel"), isNew) << time;
    CloseResult();
  }
}

TEST_F(ResultPopupTest, BattlesFillThePiggyWhileTimeStandsAndAFullOneIsOffered) {
  Profile::Feature::AddUnique(GameFeature::GoldPiggy);
  BalanceKit::BalanceUtils::DefaultSettings().goldPiggies.at(0).gemAmount = 400;
  int offers = 0;
  // Counts the offers in place of opening the piggy's popup.
  ResultPopup::openGoldPiggyPopup = [&] { ++offers; };

  StartCampaign();
  Finish(GameFinishState::Lose, 900);
  EXPECT_FLOAT_EQ(Piggy::ActiveGoldPiggyProgress(), 0.3f);
  EXPECT_EQ(Label("currentAmountText"), "260");
  EXPECT_FALSE(Shown("goldPiggyPiggyButton"));
  CloseResult();

  StartCampaign();
  Quorvel::ConsoleCommands::Run("piggy winppm 8");
  Finish(GameFinishState::Win, 600);
  EXPECT_EQ(Label("currentAmountText"), "Complete");
  Tap("goldPiggyPiggyButton");
  EXPECT_EQ(offers, 1);

  // PreOpen is called by hand to fill the open popup again without another battle, now that the
  // piggy is inactive.
  Piggy::InactivePiggy();
  Quorvel::GameManager::CurrentPopup()->PreOpen();
  EXPECT_FALSE(Shown("goldPiggyPiggyButton"));
}

}  // namespace
