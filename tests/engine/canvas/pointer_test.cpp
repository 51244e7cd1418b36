/*
 * Sends presses, moves, taps and steering through the interface and checks which widget hears them
 * and what it reports. Pad records the calls it gets, and Counted adds a listener that counts a
 * button's clicks, so the tests compare call sequences and totals. The cases cover what catches or
 * lets through a tap, how clips, rotation and canvas order decide the hit, and how a gesture ends
 * when its widget goes away. Reach is checked alongside, as it must agree with the hits about what
 * can be seen and tapped.
 */
#include "engine/assets/types.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/input.h"
#include "engine/canvas/reach.h"
#include "engine/canvas/toggle.h"
#include "support/ui_test.h"

namespace {

using testing::ElementsAre;

class Pad final : public UiComponent, public IPressHandler, public IDragHandler, public ISteeringArea {
 public:
  void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
  void OnBeginDrag(const PointerEvent&) override { heard.push_back("begin"); }
  // Drags are kept as the latest distance from the press and not added to heard, so the expected
  // sequences don't depend on how many moves arrive.
  void OnDrag(const PointerEvent& event) override { pull = event.position - event.pressPosition; }
  void OnEndDrag(const PointerEvent&) override { heard.push_back("end"); }
  float SteeringReach() const override { return 40; }

  std::vector<std::string> heard;
  Vec2 pull;
};

class PointerTest : public UiTest {
 protected:
  PointerTest() { Types::Register<Pad>(); }

  // Each call subscribes again, so calling it twice for one button would count each click twice.
  Ref<Button> Counted(std::string_view name) {
    const Ref<Button> button = Named(name)->Get<Button>();
    button->onClick.Subscribe([this] { ++clicks; });
    return button;
  }

  int clicks = 0;
};

TEST_F(PointerTest, AButtonSinksWhileHeldAndClicksOnlyWhenReleasedOverIt) {
  Show(R"({"children": {"ok": {"LayoutRect": {"size": 100}, "Button": {"sink": 6}, "children": {"face": {}}}}})");
  Counted("ok");
  Press({360, 640});
  // At rest the face spans y 590 to 690; while held it is lowered by the sink of 6.
  EXPECT_THAT(ScreenRectOf("face"), IsBox(310, 584, 410, 684));
  // Still within the button (310 to 410, 590 to 690), so the release counts as a click; x = 600
  // further down does not.
  Move({390, 660});
  Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(ScreenRectOf("face"), IsBox(310, 590, 410, 690));

  Press({360, 640});
  Move({600, 640});
  Release();
  Press({360, 640});
  Input::Cancel();
  Release();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, WhatStopsATapAndWhatLetsItThrough) {
  // Later siblings lie on top. "decoration" covers the whole page, yet an image without
  // catchesPointer lets taps through to what is below.
  Show(R"({"children": {
    "under": {"Button": {}},
    "group": {"CanvasGroup": {}, "children": {"over": {"LayoutRect": {"size": 100}, "Button": {}, "Image": {}}}},
    "decoration": {"Image": {}},
    "dimmer": {"active": false, "Image": {"catchesPointer": true}}}})");
  Counted("under");
  int overClicks = 0;
  const Ref<Button> over = Named("over")->Get<Button>();
  over->onClick.Subscribe([&] { ++overClicks; });
  const auto tapped = [&] {
    // Both counters start from 0, so the answer describes this tap alone.
    clicks = overClicks = 0;
    Tap(Vec2(360, 640));
    return overClicks ? "over" : clicks ? "under" : "nothing";
  };
  const Ref<CanvasGroup> group = Named("group")->Get<CanvasGroup>();

  EXPECT_STREQ(tapped(), "over");
  group->SetInteractable(false);
  // A button that is not interactable still catches the tap, so it does not fall through to
  // "under"; it takes SetCatchesPointer(false) to allow that.
  EXPECT_STREQ(tapped(), "nothing");
  EXPECT_LT(over->Get<Image>()->TintedColor().r, 1);
  EXPECT_THAT(Reach::Buttons(), ElementsAre(Named("under")->Get<Button>()));
  group->SetCatchesPointer(false);
  EXPECT_STREQ(tapped(), "under");
  Named("dimmer")->SetActive(true);
  EXPECT_STREQ(tapped(), "nothing");
  EXPECT_THAT(Reach::Buttons(), testing::IsEmpty());
  EXPECT_THAT(Reach::Graphics(), ElementsAre(Named("dimmer")->Get<Graphic>()));
}

TEST_F(PointerTest, ATemplateCanFadeAGroupAndTakeItOutOfThePointersWay) {
  Show(R"({"children": {
    "under": {"Button": {}},
    "group": {"CanvasGroup": {}, "children": {"over": {"LayoutRect": {"size": 100}, "Image": {}, "Button": {"onClick": [
      {"call": "SetAlpha", "on": "group", "with": 0}, {"call": "SetCatchesPointer", "on": "group", "with": false}]}}}}}})");
  Counted("under");
  Tap(Vec2(360, 640));
  // The tap that switches the group off belongs to "over" alone; only the next one passes through.
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Named("group")->Get<CanvasGroup>()->Alpha(), 0);
  Tap(Vec2(360, 640));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ClipsRotationAndCanvasOrderDecideTheHit) {
  Show(R"({"children": {
    "lifted": {"Canvas": {"order": 1}, "LayoutRect": {"anchor": "TopLeft", "size": 50}, "Button": {}},
    "back": {"Button": {}},
    "window": {"LayoutRect": {"anchor": "BottomLeft", "size": 100}, "Clip": {}, "children": {
      "wide": {"LayoutRect": {"anchor": "Left", "width": 600}, "Button": {}, "children": {"caption": {}}},
      "beyond": {"LayoutRect": {"size": 20, "offset": [200, 0]}, "Button": {}}}},
    "diamond": {"rotation": 45, "LayoutRect": {"size": 100}, "Button": {}}}})");
  // "lifted" wins through its canvas order although "back" comes later. The clip ends "wide" at x
  // = 100. The diamond reaches 50 * √2, about 70.7, along the axes, so (425, 640) at 65 hits;
  // (405, 685) is 63.6 from the centre towards an edge only 50 away and misses.
  const std::pair<Vec2, const char*> cases[] = {
      {{10, 1270}, "lifted"}, {{90, 50}, "wide"}, {{110, 50}, "back"}, {{425, 640}, "diamond"}, {{405, 685}, "back"}};
  for (const auto& [point, name] : cases) EXPECT_EQ(Pointer::HitTest(point)->Name(), name);

  EXPECT_THAT(Reach::VisibleRect(*Named("wide")).value(), IsBox(0, 0, 100, 100));
  // The caption is 600 wide, and the point is the middle of the 100 by 100 that the clip leaves of
  // it.
  EXPECT_EQ(Reach::TapPoint(*Named("caption")), Vec2(50, 50));
  EXPECT_FALSE(Reach::TapPoint(*Named("beyond")));
  // The diamond covers the middle of "back", so the point has to be one where "back" itself is
  // hit.
  EXPECT_EQ(Pointer::HitTest(Reach::TapPoint(*Named("back")).value()), Named("back"))
      << "beside what covers its middle";
}

TEST_F(PointerTest, AGestureStaysWithThePressedWidgetToItsEnd) {
  Show(R"({"children": {"pad": {"LayoutRect": {"size": 100}, "Pad": {}}}})");
  const Ref<Pad> pad = Named("pad")->Get<Pad>();
  Press({360, 640});
  Move({362, 640});
  EXPECT_EQ(pad->pull, Vec2(2, 0));
  Move({700, 100});
  EXPECT_EQ(pad->pull, Vec2(340, -540));
  // The widget goes away in mid-gesture, yet it hears "up" and "end" once each and no "click".
  pad->SetActive(false);
  Release();
  EXPECT_THAT(pad->heard, ElementsAre("down", "begin", "up", "end"));
}

TEST_F(PointerTest, AClickMayDestroyItsButtonAndAFailingListenerIsLogged) {
  Show(R"({"children": {"once": {"Button": {}}}})");
  // Counted's listener was subscribed first and has counted by the time this one destroys the
  // button and throws.
  Counted("once")->onClick.Subscribe([this] {
    Named("once")->DestroyImmediately();
    throw std::runtime_error("broken listener");
  });
  Tap("once");
  // The second tap goes by position, since the name no longer leads to an object; the count must
  // stay at 1.
  Tap(Vec2(360, 640));
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken listener")));
}

TEST_F(PointerTest, SteeringKeysReachAJoystickAndNothingElse) {
  Show(R"({"children": {"pad": {"Pad": {}}, "popup": {"Button": {}}}})");
  const Ref<Pad> pad = Named("pad")->Get<Pad>();
  const Ref<Button> popup = Counted("popup");
  Input::Steer({3, 4});
  RunFrames(2);
  // The popup covers the pad, so steering neither presses the popup nor reaches the pad beneath.
  EXPECT_FALSE(popup->IsPressed());
  EXPECT_THAT(pad->heard, testing::IsEmpty());

  popup->SetActive(false);
  RunFrames();
  // Only the direction of (3, 4) matters here: (0.6, 0.8) times the reach of 40 is (24, 32).
  EXPECT_LT(glm::distance(pad->pull, Vec2(24, 32)), 0.01f);
  Input::Steer({0, 0});
  RunFrames();
  EXPECT_THAT(pad->heard, ElementsAre("down", "begin", "up", "end"));
}

TEST_F(PointerTest, AToggleShowsItsStateAndReportsChangesOnly) {
  Show(R"({"children": {"sound": {"Toggle": {"isOn": true}, "children": {"on": {}, "off": {}}}}})");
  const Ref<Toggle> toggle = Named("sound")->Get<Toggle>();
  std::vector<bool> values;
  toggle->onValueChanged.Subscribe([&](bool value) { values.push_back(value); });
  EXPECT_FALSE(Named("off")->ActiveSelf());
  Tap("sound");
  // The tap has already turned the toggle off, so setting the same value again must not be
  // reported.
  toggle->SetIsOn(false);
  EXPECT_THAT(values, ElementsAre(false));
  EXPECT_TRUE(Named("off")->ActiveSelf());
  EXPECT_FALSE(Named("on")->ActiveSelf());
}

}  // namespace
