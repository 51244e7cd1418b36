/*
 * Checks what the end of a battle writes to the profile and to GameInfo: the record, the head
 * chapter, the trial states and the reward. A test first sets how far the player has come with
 * ReachChapter, then starts a battle, ends it by death or survival, reads the results and closes
 * the popup with Leave. The profile is shared by the battles of a test, so the order of the
 * battles matters and later expectations build on earlier ones.
 */
#include "game/data/balance/battle_lookups.h"
#include "game/framework/states/game_manager.h"
#include "game/profile/profile.h"
#include "support/battle_test.h"

using namespace Varrow;
using enum TrialLevelState;

namespace {

class BattleResultsTest : public BattleTest {
 protected:
  // The states come in trial order, so ElementsAre(Unlock, Lock, Lock) reads as trial 0 open and
  // trials 1 and 2 shut.
  static std::vector<TrialLevelState> Trials(int chapter) {
    return {Profile::Trial::GetTrailState(chapter, 0), Profile::Trial::GetTrailState(chapter, 1),
            Profile::Trial::GetTrailState(chapter, 2)};
  }

  void ReachChapter(int head) {
    // Trials are unlocked for the chapters below the head alone; those of the head stay as they
    // were until it is won.
    for (int chapter = 0; chapter < head; ++chapter) Profile::Trial::UnlockTrialMode(chapter);
    profile.headChapterIndex = static_cast<int16_t>(head);
  }

  // No frame runs, so the menus claim nothing.
  void Leave() { Quorvel::GameManager::ClosePopup(true); }

  Database& profile = Profile::Data();
};

TEST_F(BattleResultsTest, ALossRaisesOnlyTheHeadChaptersRecordRoundedToEven) {
  ReachChapter(1);
  profile.headChapterTimeRecord = 150;
  const struct {
    int chapter;
    float time;
    int record;
    // The rows run in order on one profile. 200.5 rounds to 200 and 201.5 to 202, where rounding
    // halves up would give 201 for the first. Then 100 does not beat 202, and 250 is longer but
    // belongs to chapter 0, which is not the head.
    bool isNew;
  } cases[]{{1, 200.5f, 200, true}, {1, 201.5f, 202, true}, {1, 100, 202, false}, {0, 250, 202, false}};
  for (const auto& [chapter, time, record, isNew] : cases) {
    StartCampaign(chapter);
    GameInfo::surviveTimer = time;
    Player().stats.grabbedCoin = 70;
    KillPlayer();
    EXPECT_EQ(profile.headChapterTimeRecord, record);
    EXPECT_EQ(GameInfo::newRecord, isNew);
    EXPECT_EQ(GameInfo::reward->coins, BalanceKit::BalanceUtils::Battle::GetCampaignReward(chapter, 0.5f)->coins);
    EXPECT_EQ(GameInfo::reward->grabbedCoins, 70);
    EXPECT_FALSE(GameInfo::rewardClaimed);
    Leave();
  }
  EXPECT_EQ(profile.battleCount, 5);
}

TEST_F(BattleResultsTest, OnlyWinningTheHeadChapterMovesTheCampaignOn) {
  ReachChapter(1);
  profile.headChapterTimeRecord = 150;
  StartCampaign(0);
  SurviveToTheEnd();
  // Chapter 0 lies behind the head, so the win leaves the head at 1 and the record at 150.
  EXPECT_FALSE(GameInfo::newLevelMustUnlocked);
  EXPECT_EQ(profile.headChapterIndex, 1);
  EXPECT_EQ(profile.headChapterTimeRecord, 150);
  Leave();

  StartCampaign(1);
  SurviveToTheEnd();
  EXPECT_TRUE(GameInfo::newLevelMustUnlocked);
  EXPECT_EQ(profile.headChapterIndex, 2);
  EXPECT_EQ(profile.selectionChapterIndex, 2);
  // The record belongs to the head chapter, so it starts from 0 once the head has moved from 1 to
  // 2.
  EXPECT_EQ(profile.headChapterTimeRecord, 0);
  EXPECT_THAT(Trials(1), testing::ElementsAre(Unlock, Lock, Lock));
}

TEST_F(BattleResultsTest, WinningTheLastChapterAgainKeepsItsRecordAndItsTrials) {
  ReachChapter(4);
  StartCampaign(4);
  SurviveToTheEnd();
  Leave();
  // The first win has already opened the trials of chapter 4. Marking one as claimed shows whether
  // the second win opens them again, which would take the state back to Unlock.
  Profile::Trial::SetTrialState(4, 0, RewardClaimed);
  StartCampaign(4);
  SurviveToTheEnd();

  // There is no chapter after 4 to move to, so the head stays and the record is kept instead of
  // being cleared.
  EXPECT_EQ(profile.headChapterIndex, 4);
  EXPECT_EQ(profile.headChapterTimeRecord, GameInfo::level.duration + 1);
  EXPECT_FALSE(GameInfo::newLevelMustUnlocked);
  EXPECT_EQ(Trials(4).at(0), RewardClaimed);
}

TEST_F(BattleResultsTest, AWonTrialOpensTheNextOnceAndPaysOnlyTheCoinsPickedUp) {
  ReachChapter(1);
  const int coins = Profile::Coins().value, gems = Profile::Gems().value;
  const auto win = [&](int trial) {
    StartTrial(0, trial);
    Player().stats.grabbedCoin = 40;
    SurviveToTheEnd();
    Leave();
    return Trials(0);
  };
  EXPECT_THAT(win(0), testing::ElementsAre(RewardReady, Unlock, Lock));
  EXPECT_THAT(win(1), testing::ElementsAre(RewardReady, RewardReady, Unlock));
  // Winning trial 0 a second time must change no state: trial 2 is already open and trial 1 keeps
  // its waiting reward.
  EXPECT_THAT(win(0), testing::ElementsAre(RewardReady, RewardReady, Unlock));
  EXPECT_THAT(win(2), testing::ElementsAre(RewardReady, RewardReady, RewardReady));
  RunSeconds(5);
  // Four wins with 40 coins picked up in each make 160; the rewards that are ready add neither
  // coins nor gems.
  EXPECT_EQ(Profile::Coins().value, coins + 4 * 40);
  EXPECT_EQ(Profile::Gems().value, gems);
}

}  // namespace
