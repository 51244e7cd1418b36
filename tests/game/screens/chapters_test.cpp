/*
 * Plays the chapter carousel and the chapter chests through simulated touches on the booted menu,
 * then checks the outcome in Profile and in what can be tapped. Progress is set in Profile before
 * a popup is opened, and RunSeconds lets animations finish before positions and buttons are read.
 */
#include "engine/canvas/input.h"
#include "engine/canvas/reach.h"
#include "game/data/app_events.h"
#include "game/data/items/item_enums.h"
#include "game/profile/profile.h"
#include "game/screens/chapters/swipe_controller.h"
#include "game/screens/chests/popup_chapter_chest.h"
#include "support/menu_test.h"

namespace Varrow {
namespace {

class ChaptersTest : public MenuTest {
 protected:
  ChaptersTest() { BootToMenu(); }

  // Drags the carousel, lets go at a standstill, and waits for it to settle.
  void Drag(float distance) {
    Input::Press({360, 570});
    Input::Move({360 + distance, 570});
    RunSeconds(0.5);
    Input::Release();
    RunSeconds(1.5);
  }

  // False both when the node does not exist and when it has no point that a tap can reach.
  static bool CanTap(std::string_view path) {
    const Ref<Node> node = Scene::Find(path);
    return node && Reach::TapPoint(*node);
  }
  static float CarouselPosition() {
    return Scene::Find("swipeController/viewport/content")->Get<LayoutRect>()->AnchoredPosition().x;
  }
};

TEST(SwipeControllerTest, FindsTheNearestItemThatExists) {
  // With items 400 wide, half a width moves on to the next: -199 stays at 0 and -200 gives 1.
  // Positions past either end are held to 0 and 5.
  const std::pair<float, int> cases[]{{0, 0}, {-199, 0}, {-200, 1}, {-650, 2}, {100, 0}, {900, 0}, {-9000, 5}};
  for (const auto& [x, index] : cases) EXPECT_EQ(SwipeController::GetIndexItem(x, 400, 6), index) << x;
}

TEST_F(ChaptersTest, OnlyAReachedChapterCanBeSelected) {
  Profile::SetHeadChapterIndex(1);
  Tap("chapterSelection");
  RunSeconds(1);

  Drag(-9000);
  EXPECT_NEAR(CarouselPosition(), -1600, 0.01f) << "back from the teaser";
  EXPECT_FALSE(CanTap("selectButton"));
  Drag(9000);
  EXPECT_NEAR(CarouselPosition(), 0, 0.01f);
  // -300 is three quarters of a width, so the carousel settles on chapter 1. The selection stays
  // at 0 until the button is tapped.
  Drag(-300);
  EXPECT_EQ(Profile::SelectionChapterIndex().value, 0);
  Tap("selectButton");
  EXPECT_EQ(Profile::SelectionChapterIndex().value, 1);
  EXPECT_EQ(Top(), "State_Main");
}

TEST_F(ChaptersTest, TheNextChestIsEarnedByItsTimeOrByClearingItsChapter) {
  struct Case {
    int16_t claimed, head;
    int record;
    bool claimable;
  };
  // The chest in question is the one after the last claimed. With 1 claimed, chest 2 belongs to
  // chapter 0 and is earned without any time once the head is chapter 1. With 2 claimed, chest 3
  // belongs to chapter 1, so no record helps while the head is 0. Chest 17 is the last.
  for (const Case& c : {Case{-1, 0, 119, false}, Case{-1, 0, 120, true}, Case{1, 1, 0, true}, Case{2, 1, 179, false},
                        Case{2, 0, 9999, false}, Case{16, 5, 9999, true}, Case{17, 5, 9999, false}}) {
    Profile::SetHeadClaimedChapterChestIndex(c.claimed);
    Profile::SetHeadChapterIndex(c.head);
    Profile::SetHeadChapterRecordTime(c.record);
    EXPECT_EQ(Popup_ChapterChest::CanChapterChestRewardClaim(), c.claimable) << c.claimed << " " << c.record;
  }

  Tap("chapterChestButton");  // with all of them claimed
  RunSeconds(1);
  EXPECT_FALSE(CanTap("claimRewardButton"));
}

TEST_F(ChaptersTest, AChestPaysOnceWithItsRandomCards) {
  // The cards fall on random slots, so only their sum can be checked.
  const auto cards = [] {
    int count = 0;
    for (const ItemTypeEnum slot : kItemSlots) count += Profile::Inventory().GetDesigns(slot).value;
    return count;
  };
  int opened = 0;
  App::Events::OnChestOpened.Subscribe([&] { ++opened; });
  Profile::SetHeadClaimedChapterChestIndex(0);
  Profile::SetHeadChapterRecordTime(300);
  const int coins = Profile::Coins().value;

  Tap("chapterChestButton");
  Tap("claimRewardButton");
  // Checked before any more time runs, since a second tap during the animation must not pay again.
  EXPECT_FALSE(CanTap("claimRewardButton"));
  RunSeconds(2);
  EXPECT_FALSE(CanTap("claimRewardButton")) << "the next one is not earned";
  EXPECT_EQ(Profile::Coins().value, coins + 1600);
  EXPECT_EQ(cards(), 4);
  EXPECT_EQ(Profile::HeadClaimedChapterChestIndex().value, 1);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace Varrow
