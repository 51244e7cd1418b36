#include <cerrno>

#include "engine/canvas/button.h"
#include "engine/canvas/input.h"
#include "engine/canvas/layout_rect.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/reach.h"
#include "engine/canvas/text.h"
#include "engine/platform/files.h"
#include "engine/render/display.h"
#include "engine/runtime/application.h"
#include "game/battle/camera/game_camera.h"
#include "game/battle/player/player_presenter.h"
#include "game/battle/screen/state_game.h"
#include "game/data/info/game_info.h"
#include "game/framework/states/game_manager.h"
#include "game/framework/storage/save_trouble.h"
#include "game/profile/profile.h"
#include "game/profile/profile_feature.h"
#include "game/profile/profile_resources.h"
#include "game/screens/main/state_main.h"
#include "game/screens/navigator/navigator.h"
#include "game/screens/rewards/popup_reward.h"
#include "game/screens/shop/state_shop.h"
#include "game/ui/rewards/ui_bag.h"
#include "game/ui/rewards/ui_reward_presenter.h"
#include "game/ui/ui_storage_notice.h"
#include "support/menu_test.h"

namespace Varrow {
namespace {

using Quorvel::GameManager;

struct Place {
  int width, height;
  const char* button;  // opens the popup over the main menu; none for the menu itself, or for a level-up
  const char* popup;
};

class StorageNoticeTest : public MenuTest, public testing::WithParamInterface<Place> {
 protected:
  StorageNoticeTest() {
    Display::SetWindowSize(GetParam().width, GetParam().height);
    BootToMenu();
    for (const GameFeature feature : {GameFeature::DailyReward, GameFeature::Missions}) UnlockQuietly(feature);
    GameManager::CurrentState().As<State_Main>()->SetupButtons();
  }
  ~StorageNoticeTest() override { Files::SetWriteGate({}); }

  // Every save fails for want of space, from here on, and the banner has come in.
  void FailSaves() {
    Files::SetWriteGate(
        [](Files::WriteStep step, const std::string&) { return step == Files::WriteStep::Fill ? ENOSPC : 0; });
    Application::SetPaused(true);
    Application::SetPaused(false);
    RunSeconds(2);
    TakeErrors();
    ASSERT_EQ(Quorvel::SaveTrouble::Current(), Quorvel::SaveTrouble::Cause::NoSpace);
  }

  void Open() {
    if (GetParam().button) return Tap(GetParam().button);
    if (GetParam().popup) Profile::Player::LevelUp();
  }

  static Rect Banner() {
    const Ref<Node> banner = Scene::FindFirst<UiStorageNotice>()->GetNode()->FindDescendant("banner");
    return banner->Get<LayoutRect>()->ScreenRect();
  }

  static float Area(const Rect& box) { return box.Empty() ? 0 : box.Width() * box.Height(); }

  // What the banner hides: any of a button no taller than itself, the centre or a third of a taller one; any words.
  static std::vector<std::string> Hidden(const Rect& banner) {
    std::vector<std::string> hidden;
    const auto name = [](const std::string& what, const Rect& box) {
      return fmt::format("{} at {},{} {},{}", what, box.min.x, box.min.y, box.max.x, box.max.y);
    };
    for (const Ref<Button>& button : Reach::Buttons()) {
      const Rect box = *Reach::VisibleRect(*button->GetNode());
      const bool small = box.Height() <= banner.Height();
      if ((small && banner.Overlaps(box)) || banner.Contains(box.Center()) ||
          Area(banner.Intersection(box)) * 3 > Area(box)) {
        hidden.push_back(name(button->GetNode()->Name(), box));
      }
    }
    for (const Ref<Graphic>& graphic : Reach::Graphics()) {
      const Ref<Text> text = graphic->GetNode()->Get<Text>();
      if (!text || text->PlainText().empty() || graphic->GetNode()->GetInParent<UiStorageNotice>() ||
          graphic->GetNode()->GetInParent<UiBag>()) {
        continue;
      }
      const LayoutRect& rect = *graphic->GetNode()->Get<LayoutRect>();
      const Rect bounds = text->TextBounds();
      const Rect words = Rect{rect.LocalToScreen(bounds.min), rect.LocalToScreen(bounds.max)}.Intersection(
          *Reach::VisibleRect(*rect.GetNode()));
      if (words.Overlaps(banner)) hidden.push_back(name(text->PlainText(), words));
    }
    // And the rewards on show, words or none.
    for (const Ref<UiRewardPresenter>& reward : Scene::FindAll<UiRewardPresenter>()) {
      const std::optional<Rect> box = Reach::VisibleRect(*reward->GetNode());
      if (box && !box->Empty() && box->Overlaps(banner)) hidden.push_back(name("a reward", *box));
    }
    return hidden;
  }
};

TEST_P(StorageNoticeTest, TheBannerHidesNoControlAndNoWordsAndTapsReachWhatIsBeneath) {
  if (GetParam().popup) {
    Open();
    Await(GetParam().popup);
  }
  FailSaves();

  const Rect banner = Banner();
  ASSERT_GT(banner.Height(), 40);
  EXPECT_GE(banner.min.y, 0);
  EXPECT_LE(banner.max.y, static_cast<float>(GetParam().height));
  EXPECT_THAT(Hidden(banner), testing::IsEmpty())
      << fmt::format("the banner at {},{} {},{}", banner.min.x, banner.min.y, banner.max.x, banner.max.y);
  ASSERT_FALSE(Reach::Buttons().empty());
  // The banner takes no touch: a press on it reaches whatever lies beneath, and a control it overlaps takes the press.
  for (const Vec2& point : {banner.Center(), banner.min + Vec2{4, 4}, banner.max - Vec2{4, 4}}) {
    const Ref<Node> hit = Pointer::HitTest(point);
    EXPECT_TRUE(!hit || !hit->GetInParent<UiStorageNotice>())
        << "the banner caught a press at " << point.x << "," << point.y;
  }
  for (const Ref<Button>& button : Reach::Buttons()) {
    const Rect overlap = banner.Intersection(*Reach::VisibleRect(*button->GetNode()));
    if (overlap.Empty()) continue;
    const Ref<Node> hit = Pointer::HitTest(overlap.Center());
    EXPECT_TRUE(hit && hit->GetInParent<Button>() == button)
        << button->GetNode()->Name() << " under the banner does not take a press";
  }
}

// The banner stands on the main menu when the popup is opened over it: it must not stay over the popup's words or
// controls while the popup comes in, in any frame, and not only once it has settled.
using StorageNoticeOpeningTest = StorageNoticeTest;

TEST_P(StorageNoticeOpeningTest, TheBannerMovesClearOfAPopupInTheFramesItOpens) {
  FailSaves();
  ASSERT_THAT(Hidden(Banner()), testing::IsEmpty());

  Open();
  std::vector<std::string> faults;
  for (int frame = 1; frame <= 120; ++frame) {
    RunFrames(1);
    for (const std::string& what : Hidden(Banner())) faults.push_back(fmt::format("frame {}: {}", frame, what));
  }
  EXPECT_EQ(Top(), GetParam().popup);
  EXPECT_THAT(faults, testing::IsEmpty());
}

// In battle the banner stands clear of the courier and the arena around it, and of the HUD, from the battle's first
// frame: not where it stood on the main menu, nor where it was until a popup came and went.
using StorageNoticeBattleTest = StorageNoticeTest;

TEST_P(StorageNoticeBattleTest, TheBannerKeepsOffTheCourierAndTheArenaAroundItFromTheFirstFrame) {
  FailSaves();
  Tap("playButton");
  Await("State_Game");
  std::vector<std::string> faults;
  for (int frame = 1; frame <= 4 * 60; ++frame) {
    const Rect banner = Banner();
    // The courier's feet, and five units of the arena above and below them; the view is 28 units high.
    const Ref<Camera> camera = GameCamera::Camera();
    const Vec3 feet = GameInfo::Player().presenter ? GameInfo::Player().presenter->Position()
                                                   : camera->ViewportToWorld(Vec3(0.5f, 0.5f, 0));
    const Rect around{Vec2(camera->WorldToScreen(feet - Vec3(14, 5, 0))),
                      Vec2(camera->WorldToScreen(feet + Vec3(14, 5, 0)))};
    if (banner.min.y < 0 || banner.max.y > GetParam().height)
      faults.push_back(fmt::format("frame {}: off screen", frame));
    if (banner.Overlaps(around)) {
      faults.push_back(fmt::format("frame {}: the banner at {},{} {},{} is within 5 units of the courier", frame,
                                   banner.min.x, banner.min.y, banner.max.x, banner.max.y));
    }
    if (frame > 30) {  // once the HUD has slid in
      for (const std::string& what : Hidden(banner)) faults.push_back(fmt::format("frame {}: {}", frame, what));
    }
    RunFrames(1);
  }
  EXPECT_THAT(faults, testing::IsEmpty());
  // It hides the least of play at the top, with the HUD: no lower than right under the level's bar.
  const Rect bar =
      GameManager::CurrentState()->GetNode()->FindDescendant("skillLevelPanel")->Get<LayoutRect>()->ScreenRect();
  EXPECT_LE(bar.min.y - Banner().min.y, 40 * GetParam().width / 720.0f)
      << fmt::format("the banner at {},{} {},{}", Banner().min.x, Banner().min.y, Banner().max.x, Banner().max.y);
}

// The arena lies wholly below the HUD, so a courier at its top wall is still out of the banner's row: the banner
// keeps that row, over no play, and does not go down into the arena below the courier.
TEST_P(StorageNoticeBattleTest, TheBannerKeepsItsRowWhileTheCourierIsAtTheTopWall) {
  Profile::Data().headChapterIndex = Profile::Data().selectionChapterIndex = 2;  // a walled arena
  FailSaves();
  Tap("playButton");
  Await("State_Game");
  RunSeconds(1);
  const Rect home = Banner();
  // The joystick held up and to the left, as far as the courier goes.
  const float width = static_cast<float>(GetParam().width), height = static_cast<float>(GetParam().height);
  Input::Press({width / 2, height * 0.84f});
  RunFrames(2);
  Input::Move({width / 2 - 0.1f * width, height * 0.84f - 0.1f * width});
  std::vector<std::string> faults;
  for (int frame = 1; frame <= 5 * 60 && GameInfo::finishState == GameFinishState::None; ++frame) {
    RunFrames(1);
    const Rect banner = Banner();
    if (std::abs(banner.min.y - home.min.y) > 1) {
      faults.push_back(fmt::format("frame {}: the banner left its row for {},{} {},{}", frame, banner.min.x,
                                   banner.min.y, banner.max.x, banner.max.y));
    }
  }
  Input::Release();
  EXPECT_THAT(faults, testing::IsEmpty());
}

// The shop is full of words from top to bottom: it makes the banner a row of its own above its sections, wherever it
// is scrolled to.
using StorageNoticeShopTest = StorageNoticeTest;

TEST_P(StorageNoticeShopTest, TheShopMakesRoomForTheBannerAtEverySection) {
  UnlockQuietly(GameFeature::Shop);
  Profile::Feature::SetTutorialEnable(GameFeature::DailyShop, false);
  Navigator::CheckLockStatus();
  FailSaves();
  for (const ShopCategoryTarget target :
       {ShopCategoryTarget::ChapterPack, ShopCategoryTarget::DailyShop, ShopCategoryTarget::SupplyCrate,
        ShopCategoryTarget::GemPacks, ShopCategoryTarget::CoinPacks}) {
    Navigator::OpenMain();
    RunSeconds(2);
    Navigator::OpenShop(target);
    std::vector<std::string> faults;
    for (int frame = 1; frame <= 150; ++frame) {
      RunFrames(1);
      if (Top() != "State_Shop") continue;
      for (const std::string& what : Hidden(Banner())) faults.push_back(fmt::format("frame {}: {}", frame, what));
    }
    EXPECT_EQ(Top(), "State_Shop");
    EXPECT_THAT(faults, testing::IsEmpty()) << "scrolled to section " << static_cast<int>(target);
  }
}

// The bag slides in over the main menu, or over a reward popup, as keys fly into it: wherever it stands it hides no
// control and no words.
using BagPlaceTest = StorageNoticeTest;

TEST_P(BagPlaceTest, TheBagHidesNoControlAndNoWords) {
  if (GetParam().popup) {
    GameManager::OpenPopup<Popup_Reward>()->Setup(
        {}, {RewardInfo::CreateGemReward(7), RewardInfo::CreateCoinReward(40), RewardInfo::CreateSilverKeyReward(1)});
    Await("Popup_Reward");
    RunSeconds(2);  // its rewards are on show
  }
  UiBag::AddSivlerKey(1);
  RunSeconds(0.6);
  ASSERT_TRUE(UiBag::Instance()->IsShowing());
  const Rect bag = Scene::FindFirst<UiBag>()->GetNode()->FindDescendant("drawer")->Get<LayoutRect>()->ScreenRect();
  EXPECT_GE(bag.min.y, 0);
  EXPECT_LE(bag.max.y, static_cast<float>(GetParam().height));
  EXPECT_THAT(Hidden(bag), testing::IsEmpty())
      << fmt::format("the bag at {},{} {},{}", bag.min.x, bag.min.y, bag.max.x, bag.max.y);
}

std::string PlaceName(const testing::TestParamInfo<Place>& info) {
  return fmt::format("{}x{}_{}", info.param.width, info.param.height,
                     info.param.popup ? info.param.popup : "State_Main");
}

const auto kPopups = testing::Values(
    Place{600, 800, "missionCenterButton", "Popup_MissionCenter"},
    Place{540, 960, "missionCenterButton", "Popup_MissionCenter"},
    Place{450, 1050, "chapterChestButton", "Popup_ChapterChest"},
    Place{540, 960, "chapterChestButton", "Popup_ChapterChest"}, Place{600, 800, nullptr, "Popup_PlayerLevelUp"},
    Place{540, 960, nullptr, "Popup_PlayerLevelUp"}, Place{450, 1050, nullptr, "Popup_PlayerLevelUp"});
const auto kSizes = testing::Values(Place{540, 960, nullptr, nullptr}, Place{450, 1050, nullptr, nullptr},
                                    Place{600, 800, nullptr, nullptr});

INSTANTIATE_TEST_SUITE_P(AtEverySize, StorageNoticeTest, kSizes, PlaceName);
INSTANTIATE_TEST_SUITE_P(AtEverySize, StorageNoticeBattleTest, kSizes, PlaceName);
INSTANTIATE_TEST_SUITE_P(AtEverySize, StorageNoticeShopTest, kSizes, PlaceName);
INSTANTIATE_TEST_SUITE_P(AtEverySize, BagPlaceTest, kSizes, PlaceName);
INSTANTIATE_TEST_SUITE_P(OverAReward, BagPlaceTest,
                         testing::Values(Place{540, 960, nullptr, "Popup_Reward"},
                                         Place{450, 1050, nullptr, "Popup_Reward"},
                                         Place{600, 800, nullptr, "Popup_Reward"}),
                         PlaceName);
INSTANTIATE_TEST_SUITE_P(Popups, StorageNoticeTest, kPopups, PlaceName);
INSTANTIATE_TEST_SUITE_P(AtEverySize, StorageNoticeOpeningTest, kPopups, PlaceName);

}  // namespace
}  // namespace Varrow
