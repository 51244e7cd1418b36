#include "game/framework/states/game_manager.h"
#include "game/meta/feature_unlock_logic.h"
#include "game/profile/profile.h"
#include "game/screens/navigator/navigator.h"
#include "game/screens/unlocks/popup_player_level_up.h"
#include "game/screens/unlocks/popup_unlock_chapter.h"
#include "game/screens/unlocks/popup_unlock_feature.h"
#include "game/ui/counters/resource_counters.h"
#include "game/ui/framework/particles/ui_particle_renderer.h"
#include "game/ui/rewards/ui_bag.h"
#include "support/menu_test.h"

namespace Varrow {
namespace {

using Quorvel::GameManager;

class UnlockPopupsTest : public MenuTest {
 protected:
  UnlockPopupsTest() { BootToMenu(); }

  int closed = 0;
  const std::function<void()> count = [this] { ++closed; };
};

TEST_F(UnlockPopupsTest, EveryAnnouncedFeatureHasAPanelAndEveryPopupClosesItself) {
  for (int number = 0; number < static_cast<int>(GameFeature::Count); ++number) {
    const auto feature = static_cast<GameFeature>(number);
    GameManager::OpenPopup<Popup_UnlockFeature>()->Setup(feature, count);
    EXPECT_EQ(TakeErrors().empty(), FeatureUnlockLogic::MustShowPopup(feature)) << number;
    Await("State_Main", 3);
    EXPECT_EQ(closed, number + 1);
  }
}

TEST_F(UnlockPopupsTest, ClosingEarlyRunsTheCloseActionOnce) {
  GameManager::OpenPopup<Popup_UnlockChapter>()->Setup(1, count);
  RunSeconds(2);
  PressBack();
  RunSeconds(1);
  EXPECT_EQ(closed, 1);

  GameManager::OpenPopup<Popup_UnlockChapter>()->Setup(99, count);
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(Top(), "State_Main");
}

TEST_F(UnlockPopupsTest, ALevelUpPaysOnceHoweverItEnds) {
  const std::function<void()> endings[]{
      [this] { Tap("Popup_PlayerLevelUp/closeButton"); }, [this] { PressBack(); },
      [] { GameManager::ClosePopup(true); },
      PendingGrant::SettleAll,  // as a quit does
  };
  for (const std::function<void()>& end : endings) {
    const int gems = Profile::Gems().value;
    GameManager::OpenPopup<Popup_PlayerLevelUp>()->Setup({RewardInfo::CreateGemReward(7)}, RewardInfo::Place::reward,
                                                         "levelUp", [&] { EXPECT_EQ(Profile::Gems().value, gems); });
    end();
    EXPECT_EQ(Profile::Gems().value, gems + 7);
    GameManager::ClosePopup(true);
    PendingGrant::SettleAll();
    RunSeconds(1);
    EXPECT_EQ(Profile::Gems().value, gems + 7);
  }
}

bool RewardsInFlight() {
  return std::ranges::any_of(Scene::FindAll<Quorvel::Widgets::UiParticleRenderer>(),
                             [](const auto& flight) { return !flight->Particles().empty(); });
}

// The rewards that bring a level fly home over every popup: the level's popup comes once they have landed, and a quit
// in the meantime pays the level as the popup would, once.
TEST_F(UnlockPopupsTest, ALevelUpWaitsForTheRewardsFlyingHome) {
  for (const bool quit : {false, true}) {
    const int gems = Profile::Gems().value;
    UiCoinsPresenter::Add(40);
    RunFrames();
    ASSERT_TRUE(RewardsInFlight());
    Profile::Player::LevelUp();
    EXPECT_TRUE(Navigator::PlayerLevelUpping) << "the main menu waits for it at once";
    if (quit) {
      PendingGrant::SettleAll();
      EXPECT_GT(Profile::Gems().value, gems);
      RunSeconds(4);
      EXPECT_EQ(Top(), "State_Main");
      EXPECT_FALSE(Navigator::PlayerLevelUpping);
      continue;
    }
    for (int frames = 0; RewardsInFlight(); ++frames) {
      ASSERT_LT(frames, 240);
      ASSERT_NE(Top(), "Popup_PlayerLevelUp");
      RunFrames();
    }
    RunFrames();
    EXPECT_EQ(Top(), "Popup_PlayerLevelUp");
    Tap("Popup_PlayerLevelUp/closeButton");
    RunSeconds(1);
    EXPECT_GT(Profile::Gems().value, gems);
    EXPECT_FALSE(Navigator::PlayerLevelUpping);
  }
}

// A level-up that pays a key slides the bag in; an unlock in line after it, opened before or after the key is paid,
// must not be drawn under the bag.
TEST_F(UnlockPopupsTest, TheBagLeavesForThePopupThatFollowsItsGrant) {
  enum class Unlock { None, BeforeThePay, AfterThePay };
  const auto openUnlock = [this] { GameManager::OpenPopup<Popup_UnlockFeature>()->Setup(GameFeature::Evolve, count); };
  for (const Unlock unlock : {Unlock::None, Unlock::BeforeThePay, Unlock::AfterThePay}) {
    GameManager::OpenPopup<Popup_PlayerLevelUp>()->Setup({RewardInfo::CreateSilverKeyReward(1)},
                                                         RewardInfo::Place::reward, "levelUp", [&] {
                                                           if (unlock == Unlock::BeforeThePay) openUnlock();
                                                         });
    RunSeconds(1);
    Tap("Popup_PlayerLevelUp/closeButton");
    RunSeconds(0.2f);
    if (unlock == Unlock::AfterThePay) {
      EXPECT_TRUE(UiBag::Instance()->IsShowing());
      openUnlock();
    }
    RunSeconds(0.3f);
    EXPECT_EQ(UiBag::Instance()->IsShowing(), unlock == Unlock::None) << static_cast<int>(unlock);
    GameManager::ClosePopup(true);
    RunSeconds(3);
    EXPECT_FALSE(UiBag::Instance()->IsShowing());
  }
}

}  // namespace
}  // namespace Varrow
