/*
 * Checks three widgets in a running widget scene: how long toasts live, when a toggle button
 * notifies, and which safe areas shrink.
 */
#include "engine/render/display.h"
#include "game/ui/buttons/ui_toggle_button.h"
#include "game/ui/ui_toast_message.h"
#include "support/widget_test.h"

namespace Varrow {
namespace {

using testing::ElementsAre;

using UiWidgetsTest = WidgetTest;

TEST_F(UiWidgetsTest, EachToastGoesAfterItsOwnDelayOfGameTime) {
  const auto brief = UiToastMessage::ShowByKey("claim", true, 1);
  // A key with no text is shown as it stands.
  const auto usual = UiToastMessage::ShowByKey("No such key");
  const auto lasting = UiToastMessage::Show("Stays", false);
  const auto alive = [&] { return std::vector{bool(brief), bool(usual), bool(lasting)}; };
  EXPECT_EQ(TextOf(brief->GetNode(), "uiText"), "Claim");
  EXPECT_EQ(TextOf(usual->GetNode(), "uiText"), "No such key");

  // At scale 0 five seconds use up none of the delays, so even the one-second toast stays.
  Time::SetScale(0);
  RunSeconds(5);
  EXPECT_THAT(alive(), ElementsAre(true, true, true));
  Time::SetScale(1);
  RunSeconds(2);
  EXPECT_THAT(alive(), ElementsAre(false, true, true));
  // Four seconds of game time have now run: the default delay ends after the second and by the
  // fourth.
  RunSeconds(2);
  EXPECT_THAT(alive(), ElementsAre(false, false, true));
  EXPECT_TRUE(UiToastMessage::IsShowing());
  lasting->HideInstance();
  EXPECT_FALSE(UiToastMessage::IsShowing());
}

TEST_F(UiWidgetsTest, AToggleButtonTellsOfEverySet) {
  const auto toggle =
      Show(R"({"children": {"music": {"@extends": "Ui/toggle_button"}}})")->GetInChildren<UiToggleButton>();
  std::vector<bool> told;
  toggle->OnValueChanged.Subscribe([&](bool on) { told.push_back(on); });
  Tap("music");
  // The tap already set it on, yet this adds a second true to the list.
  toggle->SetIsOn(true);
  EXPECT_FALSE(Named("off")->ActiveSelf());
  Tap("music");
  EXPECT_THAT(told, ElementsAre(true, true, false));
}

TEST_F(UiWidgetsTest, OnlyASafeAreaThatIsSwitchedOnAvoidsTheNotch) {
  Display::SetSafeInsets(0, 80, 0, 40);
  Show(R"({"children": {"on": {"UiSafeArea": {"platform": "All"}}, "off": {"UiSafeArea": {}}}})");
  // The edges move inward: 0 to 40, and 1280 - 80 = 1200.
  EXPECT_THAT(ScreenRectOf("on"), IsBox(0, 40, 720, 1200));
  EXPECT_THAT(ScreenRectOf("off"), IsBox(0, 0, 720, 1280));
}

}  // namespace
}  // namespace Varrow
