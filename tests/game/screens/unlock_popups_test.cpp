/*
 * Opens unlock and level-up popups over a booted menu and checks when their close actions run,
 * when rewards are paid and what is drawn in front. Each test opens a popup through GameManager,
 * hands Setup a callback, then moves the game on with taps, back presses or simulated seconds.
 * Gems, pending grants and the bag are shared game state, so the loops compare against values read
 * afresh or wait for things to settle before the next round.
 */
#include "engine/canvas/display_list.h"
#include "game/framework/states/game_manager.h"
#include "game/meta/feature_unlock_logic.h"
#include "game/profile/profile.h"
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

  // Never reset within a test, so an expected total also shows that no earlier popup ran its
  // action again.
  int closed = 0;
  const std::function<void()> count = [this] { ++closed; };
};

TEST_F(UnlockPopupsTest, EveryAnnouncedFeatureHasAPanelAndEveryPopupClosesItself) {
  for (int number = 0; number < static_cast<int>(GameFeature::Count); ++number) {
    const auto feature = static_cast<GameFeature>(number);
    GameManager::OpenPopup<Popup_UnlockFeature>()->Setup(feature, count);
    // An error is expected exactly for the features that MustShowPopup turns down; their close
    // action must still run, as the count below shows.
    EXPECT_EQ(TakeErrors().empty(), FeatureUnlockLogic::MustShowPopup(feature)) << number;
    Await("State_Main", 3);
    EXPECT_EQ(closed, number + 1);
  }
}

TEST_F(UnlockPopupsTest, ClosingEarlyRunsTheCloseActionOnce) {
  GameManager::OpenPopup<Popup_UnlockChapter>()->Setup(1, count);
  RunSeconds(2);
  PressBack();
  // Leaves time for a second, unwanted run of the close action to show up in the count.
  RunSeconds(1);
  EXPECT_EQ(closed, 1);

  // Chapter 99 closes within Setup: the count is already 2 although no time has been run.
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
    // The callback runs before the payment, so it must still see the old gem count.
    GameManager::OpenPopup<Popup_PlayerLevelUp>()->Setup({RewardInfo::CreateGemReward(7)}, RewardInfo::Place::reward,
                                                         "levelUp", [&] { EXPECT_EQ(Profile::Gems().value, gems); });
    end();
    EXPECT_EQ(Profile::Gems().value, gems + 7);
    // Closing and settling once more must find nothing left to pay: the total stays at gems + 7,
    // not gems + 14.
    GameManager::ClosePopup(true);
    PendingGrant::SettleAll();
    RunSeconds(1);
    EXPECT_EQ(Profile::Gems().value, gems + 7);
  }
}

// The rewards that bring a level are still flying home when its popup opens: they pass behind its badge.
TEST_F(UnlockPopupsTest, RewardsFlyingHomePassBehindALevelUp) {
  UiCoinsPresenter::Add(40);
  RunFrames();
  Profile::Player::LevelUp();
  Await("Popup_PlayerLevelUp");
  RunSeconds(0.3);
  const Ref<Node> popup = GameManager::CurrentPopup()->GetNode();
  const Ref<Node> badge = popup->FindDescendant("badge");
  const DisplayList list;
  // Position in the display list, where a lower index is drawn earlier and so lies behind. A node
  // without an entry gets the list's size.
  const auto at = [&](const Node& node) {
    return std::ranges::find(list.Entries(), &node, [](const DisplayList::Entry& entry) { return &entry.GetNode(); }) -
           list.Entries().begin();
  };
  int flying = 0;
  for (const auto& flight : Scene::FindAll<Quorvel::Widgets::UiParticleRenderer>()) {
    if (flight->Particles().empty() || flight->GetNode()->IsWithin(*popup)) continue;  // not its own confetti
    ++flying;
    EXPECT_LT(at(*flight->GetNode()), at(*badge)) << flight->GetNode()->Path();
  }
  // Without this the test would pass even if the loop had skipped every renderer.
  EXPECT_GT(flying, 0);
}

// A level-up that pays a key slides the bag in; an unlock in line after it, opened before or after the key is paid,
// must not be drawn under the bag.
TEST_F(UnlockPopupsTest, TheBagLeavesForThePopupThatFollowsItsGrant) {
  enum class Unlock { None, BeforeThePay, AfterThePay };
  const auto openUnlock = [this] { GameManager::OpenPopup<Popup_UnlockFeature>()->Setup(GameFeature::Evolve, count); };
  for (const Unlock unlock : {Unlock::None, Unlock::BeforeThePay, Unlock::AfterThePay}) {
    GameManager::OpenPopup<Popup_PlayerLevelUp>()->Setup({RewardInfo::CreateSilverKeyReward(1)},
                                                         RewardInfo::Place::reward, "levelUp", [&] {
                                                           // This callback runs ahead of the payment, which
                                                           // makes it the place to open the unlock before the
                                                           // key is paid.
                                                           if (unlock == Unlock::BeforeThePay) openUnlock();
                                                         });
    RunSeconds(1);
    Tap("Popup_PlayerLevelUp/closeButton");
    RunSeconds(0.2f);
    if (unlock == Unlock::AfterThePay) {
      EXPECT_TRUE(UiBag::Instance()->IsShowing());
      openUnlock();
    }
    // Half a second after the tap the bag may still show only if no unlock followed.
    RunSeconds(0.3f);
    EXPECT_EQ(UiBag::Instance()->IsShowing(), unlock == Unlock::None) << static_cast<int>(unlock);
    GameManager::ClosePopup(true);
    // Gives the bag time to leave by itself in the round without an unlock, so each round starts
    // with it hidden.
    RunSeconds(3);
    EXPECT_FALSE(UiBag::Instance()->IsShowing());
  }
}

}  // namespace
}  // namespace Varrow
