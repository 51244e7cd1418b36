/*
 * Checks when the campaign opens each game feature, and how the main screen announces the
 * openings. The first tests set the profile's progress and ask the unlock conditions directly,
 * without a menu. The later ones boot the menu, start its checking sequence and follow the events,
 * popups and held tabs until the walk is over.
 */
#include "game/data/app_events.h"
#include "game/data/config/config.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/feature_unlock_logic.h"
#include "game/profile/profile.h"
#include "game/screens/main/state_main.h"
#include "game/screens/navigator/navigator.h"
#include "support/menu_test.h"

namespace {

using namespace Varrow;
using enum GameFeature;
using Features = std::vector<GameFeature>;
using Quorvel::GameManager;
using testing::ElementsAre;

class FeatureUnlockTest : public MenuTest {
 protected:
  // Chapters count from 1 here and from 0 in the profile, so chapter 2 is stored as index 1.
  static void Reach(int chapter, int recordSeconds) {
    Profile::Data().headChapterIndex = static_cast<int16_t>(chapter - 1);
    Profile::Data().headChapterTimeRecord = recordSeconds;
  }

  // Goes through the features in enum order, which is the order the expected lists must have.
  // AddUnique is true just for a feature that was not open yet, so a second call returns what
  // became due since the first.
  static Features UnlockAllDue() {
    Features due;
    for (int i = 0; i < static_cast<int>(Count); ++i) {
      const auto feature = static_cast<GameFeature>(i);
      if (FeatureUnlockLogic::CheckUnlockCondition(feature) && Profile::Feature::AddUnique(feature))
        due.push_back(feature);
    }
    return due;
  }

  static void CheckAgain() { GameManager::CurrentState().As<State_Main>()->ReCheckingSequence(); }
};

TEST_F(FeatureUnlockTest, TheCampaignOpensEachFeatureAtItsStage) {
  const struct {
    int chapter, record;
    Features opened;
  } stages[]{
      {1, 300, {Evolve, ChapterChest, Battle}},
      {1, 301, {Shop}},
      {2, 0, {Patrol, BattleRevive, ServerLaunch, RookieLogin}},
      {2, 1, {GrowthFund, GoldPiggy}},
      {3, 0, {Trial, DailyReward, Missions, PatrolQuickEarning}},
  };
  // The rows build on each other: 301 seconds lists Shop alone because the features of 300 seconds
  // are already open. Reordering the rows would change the expected lists.
  for (const auto& [chapter, record, opened] : stages) {
    Reach(chapter, record);
    EXPECT_EQ(UnlockAllDue(), opened) << "chapter " << chapter << ", " << record << " s";
  }

  // The daily shop needs both the end of the shop's tutorial and a free gem pack left, so the
  // first alone opens nothing.
  Profile::Feature::SetTutorialEnable(Shop, false);
  Profile::Shop().remainGemPackFree = 0;
  EXPECT_EQ(UnlockAllDue(), Features{});
  Profile::Shop().remainGemPackFree = 1;
  EXPECT_EQ(UnlockAllDue(), Features{DailyShop});
}

TEST_F(FeatureUnlockTest, ItemsBeyondThePresetOpenEquipmentAndThreeAlikeOpenMerge) {
  // Opens what is due at the start, so that the lists below show the effect of the added items
  // alone.
  UnlockAllDue();
  std::vector<Features> opened;
  for (int i = 0; i < 3; ++i) {
    Profile::Inventory().AddItem(Config::ProfilePreset().items.at(0)->Id(), Zyl::Analytics::Place::reward, "test");
    opened.push_back(UnlockAllDue());
  }
  EXPECT_THAT(opened, ElementsAre(Features{}, Features{Equipment}, Features{Merge}));
}

TEST_F(FeatureUnlockTest, PopupsComeOneAtATimeWhileTheTabsAreHeld) {
  BootToMenu();
  Features unlocked;
  App::Events::Feature::OnFeatureUnlocked.Subscribe([&](GameFeature feature) { unlocked.push_back(feature); });
  int popups = 0;
  GameManager::OnOpenState().Subscribe([&](Ref<Quorvel::GameState>) { ++popups; });
  Reach(2, 0);
  CheckAgain();

  Await("Popup_UnlockFeature");
  // Shop opens without a popup, ahead of the first one; that is why five features are unlocked
  // below but four popups counted.
  EXPECT_THAT(unlocked, ElementsAre(Shop));
  // No button is pressed, so the popups have to close by themselves; the limit of 1200 frames ends
  // the loop if one does not.
  for (int frames = 0; Top() != "State_Main" && frames < 20 * 60; ++frames, RunFrames()) {
    ASSERT_EQ(GameManager::Popups().size(), 1u);
    ASSERT_FALSE(Navigator::Interactable());
  }
  EXPECT_THAT(unlocked, ElementsAre(Shop, Patrol, BattleRevive, ServerLaunch, RookieLogin));
  EXPECT_EQ(popups, 4);
}

TEST_F(FeatureUnlockTest, AWalkThatFailsOrLosesItsPopupStillEnds) {
  BootToMenu();
  // The exception is thrown out of the event in the middle of the walk. GrowthFund comes after
  // RookieLogin, so finding it still locked shows that the walk ended there.
  App::Events::Feature::OnFeatureUnlocked.Subscribe([](GameFeature feature) {
    if (feature == RookieLogin) throw std::runtime_error("no rookies");
  });
  Reach(2, 1);
  UnlockQuietly(Shop);
  Profile::Shop().remainGemPackFree = 0;  // or else the daily shop unlocks and its tutorial holds the tabs
  CheckAgain();
  RunSeconds(8);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("no rookies")));
  EXPECT_EQ(Top(), "State_Main");
  EXPECT_TRUE(Navigator::Interactable());
  EXPECT_FALSE(FeatureUnlockLogic::IsFeatureUnlocked(GrowthFund));

  // A second walk goes on with what is still locked. Its popup is closed from outside, and the
  // tabs must be released all the same.
  CheckAgain();
  Await("Popup_UnlockFeature");
  GameManager::ClosePopup(true);
  RunSeconds(0.5);
  EXPECT_TRUE(Navigator::Interactable());
}

}  // namespace
