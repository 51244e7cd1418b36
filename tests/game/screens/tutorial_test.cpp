/*
 * Runs tutorial panels over the booted menu, from a single panel's check to the queue in
 * TutorialLogic, and checks when they show, what they block and what ends them. A check locks the
 * navigator's tabs during the panel's delay, waits until its link is visible and uncovered, then
 * shows the panel. Following it presses the link; closing it lets the queue go on. The later tests
 * measure screen rectangles on several window sizes, so that hints and the pointing hand stay
 * clear of what they point at.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/layout_rect.h"
#include "engine/canvas/text.h"
#include "engine/render/display.h"
#include "game/data/app_events.h"
#include "game/framework/states/game_manager.h"
#include "game/profile/profile.h"
#include "game/profile/profile_feature.h"
#include "game/screens/navigator/navigator.h"
#include "game/screens/shop/state_shop.h"
#include "game/screens/tutorial/tutorial_logic.h"
#include "game/screens/tutorial/ui_tutorial_panel.h"
#include "support/menu_test.h"

namespace {

using namespace Varrow;
using Quorvel::GameManager;

class TutorialTest : public MenuTest {
 protected:
  TutorialTest() { BootToMenu(); }

  // Its object is named after the feature, which it unlocks.
  Ref<UiTutorialPanel> Panel(GameFeature feature, int step = 1, bool last = false, Ref<Node> parent = nullptr) {
    // Unlocked before the panel is spawned, so that the panel finds its feature available.
    Profile::Feature::AddUnique(feature);
    // The doubled braces are fmt's way to write one brace; the single pairs take the feature, the
    // step number and true or false.
    const Ref<Node> node = Spawn(
        fmt::format(
            R"({{"@extends": "Ui/tutorial_panel", "UiTutorialPanel": {{"feature": "{}", "step": "Step{}", "isLastStep": {}}}}})",
            EnumName(feature), step, last),
        parent ? parent : GameManager::GetCanvas()->GetNode());
    // The tests tap paths such as Merge/holder/button, which begin with this name.
    node->SetName(EnumName(feature));
    return node->Get<UiTutorialPanel>();
  }

  // Runs one panel's check past the queue. The routine belongs to TutorialLogic, not to the panel,
  // so the handle can still be asked about it after the panel is gone.
  static RoutineHandle Check(Ref<UiTutorialPanel> panel, float delay) {
    return TutorialLogic::Instance()->Run(panel->Check(delay));
  }
  static Ref<Button> Settings() { return Scene::Find("settingButton")->Get<Button>(); }
};

TEST_F(TutorialTest, FollowingTheLastStepPressesTheLinkOnceAndEndsTheTutorial) {
  const Ref<UiTutorialPanel> panel = Panel(GameFeature::Merge, 3, true);
  std::vector<std::string> calls;
  App::Events::Feature::OnFeatureTutorialLastStepPassed.Subscribe([&](GameFeature) { calls.push_back("last"); });
  Settings()->onClick.Subscribe([&] { calls.push_back("link"); });
  // Set up twice with the same link: the handlers must not pile up, or "link" and "pass" would
  // each be recorded twice below.
  for (int i = 0; i < 2; ++i) panel->Setup(Settings(), [&] { calls.push_back("pass"); });

  const RoutineHandle check = Check(panel, 1);
  // The delay is 1 second. At 0.9 the tabs are locked and the panel is not yet up; at 1.1 it is up
  // and the tabs are free again.
  RunSeconds(0.9);
  EXPECT_FALSE(Navigator::Interactable());
  EXPECT_FALSE(panel->Busy());
  RunSeconds(0.2);
  EXPECT_TRUE(Navigator::Interactable());
  // Showing step 3 counts the step before it as passed, although no panel was shown for that one.
  EXPECT_TRUE(Profile::Feature::HasTutorialStepPassed(GameFeature::Merge, TutorialStep::Step2));
  EXPECT_TRUE(Settings()->GetRect().ContainsScreenPoint(Scene::Find("Merge/holder")->Position()));

  Tap("Merge/holder/button");
  // The event goes out first, then the link's own click, then the callback given to Setup.
  EXPECT_THAT(calls, testing::ElementsAre("last", "link", "pass"));
  EXPECT_FALSE(Profile::Feature::IsTutorialEnable(GameFeature::Merge));
  EXPECT_FALSE(check.Running());
  // With the tutorial over, a new check has nothing to wait for and ends at once.
  EXPECT_FALSE(Check(panel, 1).Running());
}

TEST_F(TutorialTest, ClosingAPanelBringsTheNextAndFollowingOneHoldsTheRestBack) {
  const Ref<UiTutorialPanel> closed = Panel(GameFeature::Merge), followed = Panel(GameFeature::Trial),
                             waiting = Panel(GameFeature::Patrol);
  int clicks = 0;
  // The first panel is queued twice, yet closing it once must bring the next one, not the same
  // again.
  for (const auto& panel : {closed, closed, followed, waiting}) {
    panel->SetOnClick([&] { ++clicks; });
    TutorialLogic::AddToQueue(panel);
  }

  TutorialLogic::StartChecking();
  // Closing is not following: the click callback stays silent and the queue moves on to the next
  // panel.
  Tap("Merge/hint/card/closeButton");
  EXPECT_EQ(clicks, 0);
  Tap("Trial/holder/button");
  EXPECT_EQ(clicks, 1);
  // Following a panel holds the queue until StartChecking is called again, so the third one stays
  // away however long the wait.
  RunSeconds(3);
  EXPECT_FALSE(waiting->Busy());

  TutorialLogic::StartChecking();
  RunSeconds(1.5);
  EXPECT_TRUE(waiting->Busy());
}

TEST_F(TutorialTest, WithNothingQueuedTheBattleTutorialLeadsFromAnotherTabToPlay) {
  UnlockQuietly(GameFeature::Trial);
  Navigator::CheckLockStatus();
  Tap("trialButton");
  ASSERT_EQ(Top(), "State_Trial");
  // Switched on while the Trial tab is open, so the tutorial has to lead back to the main screen
  // before it can point at play.
  Profile::Feature::SetTutorialEnable(GameFeature::Battle, true);

  TutorialLogic::StartChecking();
  Tap("battleTutorial_Step1/holder/button");
  EXPECT_EQ(Top(), "State_Main");
  Tap("battleTutorial/holder/button");
  EXPECT_EQ(Top(), "State_Game");
  EXPECT_FALSE(Profile::Feature::IsTutorialEnable(GameFeature::Battle));
  EXPECT_TRUE(Navigator::Interactable());
}

TEST_F(TutorialTest, ANewCheckDuringAPanelsDelayFreesTheTabsAndKeepsThePanel) {
  const Ref<UiTutorialPanel> panel = Panel(GameFeature::Merge);
  TutorialLogic::AddToQueue(panel);
  TutorialLogic::StartChecking();
  // Still within the delay, as the locked tabs confirm.
  RunSeconds(0.8);
  ASSERT_FALSE(Navigator::Interactable());

  // The new check drops the first wait and its lock on the tabs, but not the panel, which is shown
  // after a delay of its own.
  TutorialLogic::StartChecking();
  EXPECT_TRUE(Navigator::Interactable());
  RunSeconds(1.5);
  EXPECT_TRUE(panel->Busy());
}

TEST_F(TutorialTest, APanelGoesWithItsOwnerAndItsStepStaysToDo) {
  // The owner goes while the panel is on show (0), with the delay running out as it closes (0.3),
  // and with most of the delay still ahead (3).
  for (const float delay : {0.0f, 0.3f, 3.0f}) {
    SCOPED_TRACE(delay);
    const Ref<Quorvel::GameState> owner = GameManager::OpenPopup("Popup_Setting");
    const Ref<UiTutorialPanel> panel = Panel(GameFeature::Merge, 1, false, owner->GetNode());
    const RoutineHandle check = Check(panel, delay);
    RunFrames(5);
    EXPECT_EQ(panel->Busy(), delay == 0);
    owner->Back();
    RunSeconds(0.4);
    // The panel may already be destroyed with its owner, so the reference is tested before it is
    // used.
    EXPECT_FALSE(panel && panel->Busy());
    RunSeconds(3);
    EXPECT_FALSE(panel);
    EXPECT_FALSE(check.Running());
    // A check cut short must also give the tabs back, or the menu would stay locked with no panel
    // to tap.
    EXPECT_TRUE(Navigator::Interactable());
    EXPECT_FALSE(Profile::Feature::HasTutorialStepPassed(GameFeature::Merge, TutorialStep::Step1));
  }
}

TEST_F(TutorialTest, APanelWaitsWhileAPopupCoversItsLinkButton) {
  const Ref<UiTutorialPanel> panel = Panel(GameFeature::Merge);
  panel->Setup(Scene::Find("playButton")->Get<Button>());
  Check(panel, 1);
  // Opened within the 1 second delay, so the popup already covers the link when the panel is due.
  // The check goes on waiting, and shows the panel soon after the popup is closed.
  Tap("settingButton");
  RunSeconds(2);
  EXPECT_FALSE(panel->Busy());
  PressBack();
  RunFrames();
  EXPECT_TRUE(panel->Busy());
}

// The panel takes every touch: pointing off screen, it would leave nothing to tap.
TEST_F(TutorialTest, APanelWaitsForItsLinkToComeIntoViewAndItsCloseButtonStaysOnScreen) {
  // An offset of 3000 puts the link far outside the window.
  const Ref<Node> link = Spawn(R"({"@extends": "Ui/_tappable", "LayoutRect": {"size": 100, "offset": [0, 3000]}})",
                               GameManager::GetCanvas()->GetNode());
  const Ref<UiTutorialPanel> panel = Panel(GameFeature::Merge);
  panel->Setup(link->Get<Button>());
  Check(panel, 0.5f);
  RunSeconds(2);
  EXPECT_FALSE(panel->Busy());

  link->Get<LayoutRect>()->SetAnchoredPosition({0, 0});
  RunFrames(2);
  EXPECT_TRUE(panel->Busy());
  // Sends the link out on the other side while the panel is up; its close button must stay where
  // it can be tapped.
  link->Get<LayoutRect>()->SetAnchoredPosition({0, -3000});
  RunSeconds(1);
  Tap("Merge/hint/card/closeButton");
  EXPECT_FALSE(panel->Busy());
}

// Width to height of 9:16, 3:4 and 3:7: a common phone, a squat one and a tall one.
constexpr Vec2 kPhones[] = {{540, 960}, {600, 800}, {450, 1050}};

Rect ScreenRectOf(std::string_view path) { return Scene::Find(path)->Get<LayoutRect>()->ScreenRect(); }

// The hint stands beside its link wherever that lies, and on screen; a link too tall to leave it room is logged.
TEST_F(TutorialTest, AHintStandsClearOfItsLinkAndOnScreenWhereverTheLinkIs) {
  const Ref<Node> link =
      Spawn(R"({"@extends": "Ui/_tappable", "LayoutRect": {"size": 100}})", GameManager::GetCanvas()->GetNode());
  const Ref<UiTutorialPanel> panel = Panel(GameFeature::Merge);
  panel->Setup(link->Get<Button>());
  for (const Vec2& phone : kPhones) {
    Display::SetWindowSize(static_cast<int>(phone.x), static_cast<int>(phone.y));
    RunFrames();
    const Rect screen = GameManager::GetCanvas()->Get<LayoutRect>()->ScreenRect();
    const float height = GameManager::GetCanvas()->Get<LayoutRect>()->Height();
    for (const Vec2& size : {Vec2(100), Vec2(300, 420)}) {
      // Nine heights from edge to edge. Eighths are exact in a float, so the loop does reach 0.5.
      for (float y = -0.5f; y <= 0.5f; y += 0.125f) {
        SCOPED_TRACE(fmt::format("{} x {}: a link {} high at {} of the height", phone.x, phone.y, size.y, y));
        link->Get<LayoutRect>()->SetSize(size);
        // Keeps the whole link on the canvas: on one 1000 high, a link of 100 asked to stand at
        // 500 is held at 450.
        link->Get<LayoutRect>()->SetAnchoredPosition(
            {0, Math::Clamp(y * height, size.y / 2 - height / 2, height / 2 - size.y / 2)});
        // Shown anew for each placement and hidden after it, so no hint is left over from the last
        // position.
        panel->SetActive(true);
        RunFrames(2);
        const Rect hint = ScreenRectOf("Merge/hint");
        EXPECT_FALSE(hint.Overlaps(ScreenRectOf("Merge/holder")));
        // The hundredth taken off lets a hint that ends flush with the screen's far edge count as
        // inside.
        EXPECT_TRUE(screen.Contains(hint.min) && screen.Contains(hint.max - Vec2(0.01f)));
        panel->SetActive(false);
      }
    }
  }
  // Leaves 50 above the centred link and 50 below, too little for the hint.
  link->Get<LayoutRect>()->SetSize({100, GameManager::GetCanvas()->Get<LayoutRect>()->Height() - 100});
  link->Get<LayoutRect>()->SetAnchoredPosition({0, 0});
  panel->SetActive(true);
  RunFrames(3);
  // Exactly one error: the message is not repeated in each of the three frames, and the placements
  // above logged none.
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre("[Tutorial] The hint of Merge step 1 has no room beside what it points at"));
}

// "Open the silver crate with your key": the crate, not only its key button, stays in sight.
TEST_F(TutorialTest, TheKeysHintLeavesTheSilverCrateInSight) {
  UnlockQuietly(GameFeature::Shop);
  Navigator::CheckLockStatus();
  for (const Vec2& phone : kPhones) {
    SCOPED_TRACE(fmt::format("{} x {}", phone.x, phone.y));
    Display::SetWindowSize(static_cast<int>(phone.x), static_cast<int>(phone.y));
    // Switched on again for each phone, and the shop opened anew, so the hint is laid out for that
    // window size.
    Profile::Feature::SetTutorialEnable(GameFeature::Shop, true);
    Navigator::OpenShop(ShopCategoryTarget::ChapterPack);
    RunSeconds(3);
    ASSERT_TRUE(Scene::Find("armyTutorialPanel")->ActiveInHierarchy());
    const Rect hint = ScreenRectOf("armyTutorialPanel/hint");
    EXPECT_FALSE(hint.Overlaps(ScreenRectOf("armyCrate")));
    EXPECT_TRUE(GameManager::GetCanvas()->Get<LayoutRect>()->ScreenRect().Contains(hint.Center()));
    Navigator::OpenMain();
    RunSeconds(2);
  }
}

// "Buy this upgrade": the hand points at the button, and leaves its caption and its price to read, on every phone.
class EvolveHandTest : public TutorialTest, public testing::WithParamInterface<Vec2> {};

TEST_P(EvolveHandTest, TheHandLeavesTheWordsOfItsButtonToRead) {
  Display::SetWindowSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
  // Set before the screen opens, so that the upgrade can be paid for when the tutorial asks for
  // it.
  Profile::Data().coins = 100000;
  Profile::Feature::AddUnique(GameFeature::Evolve);
  Profile::Feature::SetTutorialEnable(GameFeature::Evolve, true);
  Navigator::CheckLockStatus();
  Tap("evolveButton");
  Await("State_Evolve");
  RunSeconds(3);
  ASSERT_TRUE(Scene::Find("tutorialPanel_Step2")->ActiveInHierarchy());
  // Following step 2 opens the bubble whose button step 3 points at.
  Tap("tutorialPanel_Step2/holder/button");
  RunSeconds(2);
  ASSERT_TRUE(Scene::Find("tutorialPanel_Step3")->ActiveInHierarchy());
  const Rect hand = ScreenRectOf("tutorialPanel_Step3/holder/hand/hand");
  for (const Ref<Text>& text : Scene::Find("upgradeInfo/bubble/claimButton")->GetAllInChildren<Text>()) {
    const LayoutRect& rect = *text->GetNode()->Get<LayoutRect>();
    const Rect bounds = text->TextBounds();
    // TextBounds is local to the label, so both corners are turned into screen coordinates to be
    // compared with the hand. Measuring the written text, not the label's box, lets the hand lie
    // over blank space.
    const Rect words{rect.LocalToScreen(bounds.min), rect.LocalToScreen(bounds.max)};
    EXPECT_FALSE(words.Overlaps(hand)) << '"' << text->PlainText() << "\" lies under the hand";
  }
}

// Makes one test of each window size, so a failure names the phone.
INSTANTIATE_TEST_SUITE_P(Phones, EvolveHandTest, testing::ValuesIn(kPhones));

}  // namespace
