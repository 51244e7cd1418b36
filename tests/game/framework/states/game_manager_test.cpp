/*
 * Opens and closes screens and popups through GameManager on a test canvas and checks what is on
 * top, what the history holds and which Refs have gone empty. Screens replace one another and are
 * remembered by name, while popups stack above them and are the first to answer the back key. The
 * small state types count how often they are opened, and their scenes are written as assets, some
 * with a showing part that makes closing take time. Further tests cover delayed calls, the popup
 * queue and messages between nodes.
 */
#include "game/framework/states/game_manager.h"

#include "engine/assets/types.h"
#include "engine/canvas/button.h"
#include "engine/canvas/input.h"
#include "engine/canvas/reach.h"
#include "game/framework/states/messages.h"
#include "game/framework/states/popup_queue.h"
#include "game/framework/states/types.h"
#include "support/ui_test.h"

namespace {

using namespace Quorvel;
using testing::ElementsAre;

// PreOpen also runs when a state comes back to the top, so the count tells a return from a state
// that was merely left open.
struct Counting : GameState {
  void PreOpen() override { ++opened; }
  int opened = 0;
};
struct State_A final : Counting {};
struct State_B final : Counting {};
// Neither registered nor given an asset, so opening it is sure to fail.
struct State_Lost final : Counting {};
struct Popup_A final : Counting {};

class GameManagerTest : public UiTest {
 protected:
  GameManagerTest() {
    RegisterStatesTypes();
    Types::Register<State_A, State_B, Popup_A>();
    // Without a UiShowHide part this screen has nothing to wait for when it closes, unlike the two
    // below.
    WriteAsset("States/State_A.json", R"({"State_A": {}, "Image": {}})");
    WriteAsset("States/State_B.json", R"({"State_B": {}, "UiShowHide": {"autoShow": "This"}})");
    WriteAsset("States/Popup_A.json", R"({"Popup_A": {}, "UiShowHide": {"autoShow": "This"}})");
    canvas->Add<GameCanvas>();
    Node::Create("app")->Add<GameManager>();
    GameManager::OnBackButton().Subscribe([this](Ref<GameState> top) { backedTo.push_back(top); });
  }

  void PressBack() {
    Input::Back();
    RunFrames(2);
  }

  // What the back key led to: the state on top after the press, not the one that was closed.
  std::vector<Ref<GameState>> backedTo;
};

TEST_F(GameManagerTest, TheBackKeyWalksTheHistoryAndStopsAtItsStart) {
  EXPECT_TRUE(GameManager::IsEmpty());
  GameManager::OpenState<State_A>();
  GameManager::OpenState<State_B>();
  GameManager::OpenState<State_B>();
  const Ref<State_A> last = GameManager::OpenState<State_A>();
  // Opening the screen that is already current adds no second entry, but coming to State_A again
  // by way of another does.
  EXPECT_THAT(GameManager::History(), ElementsAre("State_A", "State_B", "State_A"));
  EXPECT_EQ(last->GetLayoutRect()->Size(), Vec2(720, 1280));

  PressBack();
  EXPECT_FALSE(last) << "a screen without showing parts goes at once";
  EXPECT_EQ(GameManager::CurrentState().As<State_B>()->opened, 2);

  // The argument clears the history, so this screen becomes its start; the back key then opens it
  // anew instead of closing it.
  const Ref<State_A> only = GameManager::OpenState<State_A>(true);
  PressBack();
  EXPECT_THAT(GameManager::History(), ElementsAre("State_A"));
  EXPECT_EQ(only->opened, 2);
  EXPECT_EQ(backedTo.back(), only);
}

TEST_F(GameManagerTest, PopupsStackAboveLaterScreensAndGoBackOneByOne) {
  const Ref<Popup_A> lower = GameManager::OpenPopup<Popup_A>();
  const Ref<Popup_A> upper = GameManager::OpenPopup(Assets::LoadTemplate<Popup_A>("States/Popup_A"));
  const Ref<State_A> screen = GameManager::OpenState<State_A>();
  // The screen was opened last but is placed beneath both popups.
  EXPECT_THAT(canvas->Children(), ElementsAre(screen->GetNode(), lower->GetNode(), upper->GetNode()));

  PressBack();
  EXPECT_THAT(GameManager::Popups(), ElementsAre(lower));
  EXPECT_THAT(backedTo, ElementsAre(lower));
  EXPECT_EQ(lower->opened, 2);

  // The popup is closed already, so neither call may touch the one beneath it; the size checked at
  // the end shows that no second back was noted.
  GameManager::Back(upper);
  EXPECT_FALSE(GameManager::ClosePopup(upper));
  GameManager::OpenPopup<Popup_A>();
  // The answer is the number of popups still open: the lower one and the new one make two, less
  // the one closed.
  EXPECT_EQ(GameManager::ClosePopup(), 1);
  GameManager::OpenPopup<Popup_A>();
  EXPECT_EQ(GameManager::ClosePopup(true), 0);
  // Popups coming and going do not open the screen below them again.
  EXPECT_EQ(screen->opened, 1);
  EXPECT_EQ(backedTo.size(), 1u);
}

// The lower popup's close button lies beyond the upper one's frame, as a ribbon or a corner button does.
TEST_F(GameManagerTest, OnlyTheTopPopupCanBeSeenAndAnswered) {
  struct Popup_Framed final : GameState {};
  Types::Register<Popup_Framed>();
  WriteAsset("States/Popup_Framed.json", R"({"Popup_Framed": {}, "LayoutRect": {"size": [400, 300]},
    "children": {"frame": {"UiShowHide": {"autoShow": "This"}, "Image": {"catchesPointer": true}, "children": {
      "closeButton": {"LayoutRect": {"size": 80, "offset": [0, 250]}, "Image": {}, "Button": {}}}}}})");
  WriteAsset("States/Popup_Cover.json", R"({"Popup_A": {}, "children": {"cover": {"Canvas": {"order": 100},
    "Image": {}}}})");
  const auto seen = [](const Ref<GameState>& popup) {
    return Reach::VisibleRect(*popup->GetNode()->FindDescendant("closeButton")).has_value();
  };
  const auto answerable = [](const Ref<GameState>& popup) {
    // Asks for the button among those that can be pressed now, which is a separate matter from
    // being visible.
    return std::ranges::count(Reach::Buttons(), popup->GetNode()->FindDescendant("closeButton")->Get<Button>()) > 0;
  };
  Time::SetScale(0);  // as under a battle's popups
  const Ref<GameState> cover = GameManager::OpenPopup("Popup_Cover");
  const Ref<GameState> lower = GameManager::OpenPopup("Popup_Framed");
  RunSeconds(1.2);
  const Ref<GameState> upper = GameManager::OpenPopup("Popup_Framed");
  // Smaller than the lower popup, so that the lower one is not unseen merely because it is
  // covered.
  upper->GetLayoutRect()->SetSize({300, 200});
  RunSeconds(0.3);
  EXPECT_FALSE(seen(lower)) << "on real time, while the game stands still";
  EXPECT_FALSE(answerable(lower));
  EXPECT_TRUE(answerable(upper));
  EXPECT_TRUE(Reach::VisibleRect(*cover->GetNode()->FindDescendant("cover"))) << "a popup lifted above all stays";

  PressBack();
  RunSeconds(0.3);
  EXPECT_TRUE(seen(lower));
  EXPECT_TRUE(answerable(lower));

  const Ref<GameState> answer = GameManager::OpenPopup("Popup_Framed");
  RunSeconds(0.3);
  GameManager::ClosePopup(answer);
  // Closing the answer makes the lower popup the top one again, and it is closed within the same
  // frame, before it could come back into view.
  GameManager::ClosePopup(lower);
  RunFrames(3);
  EXPECT_FALSE(seen(lower)) << "closed by the answer above it, it does not come back on its way out";

  const Ref<GameState> again = GameManager::OpenPopup("Popup_Framed");
  RunSeconds(1.2);
  GameManager::OpenPopup("Popup_Framed");
  RunSeconds(0.3);
  EXPECT_EQ(GameManager::ClosePopup(true), 0);
  ASSERT_TRUE(again) << "its part hides before it goes";
  RunFrames(3);
  EXPECT_FALSE(seen(again)) << "closed together, it does not show again on its way out";
}

TEST_F(GameManagerTest, APopupClosesWithoutAScreenAndWhileTimeStandsStill) {
  Time::SetScale(0);
  const Ref<Popup_A> popup = GameManager::OpenPopup<Popup_A>();
  RunFrames(2);
  PressBack();
  // With no screen and no other popup there is nothing to go back to, so nothing is announced
  // although the popup closes.
  EXPECT_THAT(backedTo, testing::IsEmpty());
  RunSeconds(0.4);
  EXPECT_TRUE(popup);
  // Hiding lasts half a second of real time, so the popup is still there before this step and gone
  // after it.
  RunSeconds(0.15);
  EXPECT_FALSE(popup);
}

TEST_F(GameManagerTest, ABoundBackReachesAPopupOnlyWhileItIsOpen) {
  struct Popup_Closing final : GameState {
    void Back() override {
      ++backs;
      GameState::Back();
    }
    int backs = 0;
  };
  Types::Register<Popup_Closing>();
  WriteAsset("States/Popup_Closing.json", R"({"Popup_Closing": {}, "Button": {"onClick": "Back"}})");
  const Ref<Popup_Closing> popup = GameManager::OpenPopup<Popup_Closing>();
  popup->Get<Button>()->Click();
  // The popup is closing but its button still exists, so the second click reaches it and must not
  // call Back again.
  popup->Get<Button>()->Click();
  EXPECT_EQ(popup->backs, 1);
  EXPECT_FALSE(GameManager::CurrentPopup());
}

TEST_F(GameManagerTest, FailuresAreLoggedAndChangeNothing) {
  int heard = 0;
  GameManager::OnOpenState().Subscribe([](Ref<GameState>) { throw std::runtime_error("broken subscriber"); });
  GameManager::OnOpenState().Subscribe([&](Ref<GameState>) { ++heard; });
  const Ref<State_A> screen = GameManager::OpenState<State_A>();
  // The history is to be cleared only by a screen that opens; this one fails, and State_A stays in
  // it.
  EXPECT_FALSE(GameManager::OpenState<State_Lost>(true));
  EXPECT_FALSE(GameManager::OpenPopup<State_Lost>());
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken subscriber"),
                                        "GameManager could not find State_Lost", "game could not find State_Lost"));
  // One screen opened, so one call: the subscriber that throws does not keep the next from
  // hearing, and the failed openings announce nothing.
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(GameManager::CurrentState(), screen);
  EXPECT_THAT(GameManager::History(), ElementsAre("State_A"));
}

TEST_F(GameManagerTest, ADelayedCallWaitsForScaledTimeAndDiesWithItsObject) {
  const Ref<State_A> screen = GameManager::OpenState<State_A>();
  std::string calls;
  screen->DelayCall(0.001f, [&] { calls += "now "; });
  screen->DelayCall(0.5f, [&] { calls += "soon "; });
  screen->DelayCall(2, [&] { calls += "never "; });
  Time::SetScale(0);
  RunSeconds(1);
  // Only the tiny delay gets through while time stands still; half a second has to wait for the
  // scale to return.
  EXPECT_EQ(calls, "now ");
  Time::SetScale(1);
  RunSeconds(1);
  // Hidden when one of its two scaled seconds has passed, so the last call is dropped though time
  // runs on past it.
  screen->SetVisible(false);
  RunSeconds(2);
  EXPECT_EQ(calls, "now soon ");
}

TEST_F(GameManagerTest, TheQueueCountsOnlyWhileNoPopupIsOpenAndRunsOneCommandAFrame) {
  std::vector<int> frames;
  const auto note = [&] { frames.push_back(Time::FrameCount()); };
  PopupQueue::Add(1, note);
  // This has no wait of its own but does not overtake the first; otherwise a frame would be noted
  // before the popup opens.
  PopupQueue::Add(0, note);
  RunSeconds(0.7);
  GameManager::OpenPopup<Popup_A>();
  RunSeconds(2);
  GameManager::ClosePopup();
  RunSeconds(0.2);
  EXPECT_THAT(frames, testing::IsEmpty());
  // The time before the popup is kept: 0.7 + 0.2 is short of the second, and 0.2 more passes it.
  // Had the count begun again, 0.4 would not be enough.
  RunSeconds(0.2);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(GameManagerTest, MessagesTravelDownUpOrStayOnTheObject) {
  enum class Kind { Ping = 3 };
  // Static, because a class local to a function cannot use that function's ordinary variables.
  static std::string heard;
  struct Listener final : Component, Messages::IReceiver {
    void OnMessage(const Messages::Param& message) override {
      if (message.AsEnum<Kind>() == Kind::Ping && message.Is(Kind::Ping)) heard += GetNode()->Name();
      if (message.Is<int>()) heard += std::to_string(message.As<int>());
    }
  };
  Ref<Node> parent;
  // Each node becomes the parent of the next, so the loop ends with c and its parent is b.
  for (const char* name : {"a", "b", "c"}) (parent = Node::Create(name, parent))->Add<Listener>();
  const Ref<Node> middle = parent->Parent();

  Messages::Broadcast(middle, Kind::Ping);
  Messages::SendMessageUpward(middle, Kind::Ping);
  Messages::SendMessage(middle->Get<Listener>(), Kind::Ping, 7);
  // Down from b gives "bc", up from b gives "ba", and the message to b alone gives "b" and its
  // value 7.
  EXPECT_EQ(heard, "bcbab7");
}

}  // namespace
