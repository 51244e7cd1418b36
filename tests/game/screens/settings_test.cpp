/*
 * Opens the settings popup to type the debug code, and the rating popup to send or close it with
 * different stars. Debug mode has to follow the configured code and take the console with it.
 * Store reviews are counted from the calls that the fake plugin records.
 */
#include "engine/canvas/input.h"
#include "engine/canvas/input_field.h"
#include "game/data/config/config.h"
#include "game/debug/console/console.h"
#include "game/screens/settings/rate_us.h"
#include "support/fake_plugin.h"
#include "support/menu_test.h"

namespace Varrow {
namespace {

using SettingsPopupTest = MenuTest;

TEST_F(SettingsPopupTest, OnlyTheConfiguredCodeTurnsDebugModeOn) {
  BootToMenu();
  Tap("settingButton");
  RunSeconds(1);
  Tap("codeInput");
  const auto type = [this](const char* text) {
    Input::Type(text);
    RunFrames();
  };

  type("1");
  // Empties the field, so the code typed below is not preceded by this character.
  InputField::Focused()->SetText("");
  EXPECT_FALSE(Config::DebugMode()) << "as shipped there is no code";

  Config::Instance().debugAccessCode = "0123456789";
  type("012345678");
  EXPECT_FALSE(Config::DebugMode());
  // The first 9 completes the code; after the second, debug mode must still be on.
  type("9");
  type("9");
  EXPECT_TRUE(Config::DebugMode());
  EXPECT_TRUE(Quorvel::Console::Enabled());
  Config::SetDebugMode(false);
  EXPECT_FALSE(Quorvel::Console::Enabled());
}

TEST_F(SettingsPopupTest, TheStoreIsAskedForAReviewOnlyWhenThreeStarsAreSent) {
  const std::shared_ptr<FakePlugin> plugin = FakePlugin::Install();
  plugin->results["RemoteConfig.getRemoteConfigValue"] = std::string();
  BootToMenu();
  struct Case {
    int stars;
    const char* button;
    int reviews;
  };
  // Five stars closed without sending ask for no review, yet the rating is remembered.
  for (const Case& c : {Case{2, "sendButton", 0}, Case{5, "buttons/closeButton", 0}, Case{3, "sendButton", 1}}) {
    RateUs::TestRateUs();
    RunSeconds(1);
    // The star nodes count from 0, so a rating of 3 taps star2.
    Tap(fmt::format("rating/star{}", c.stars - 1));
    Tap(c.button);
    RunSeconds(1);
    EXPECT_EQ(Top(), "State_Main");
    EXPECT_EQ(RateUs::CurrentRate(), c.stars);
    EXPECT_EQ(std::ranges::count(plugin->TakeCalls(), "RateApp.show()"), c.reviews);
  }

  RateUs::SetMinLevel(4);
  EXPECT_EQ(RateUs::NextLevel(), 4);
  RateUs::SetNextLevel(9);
  EXPECT_EQ(RateUs::NextLevel(), 9);
}

}  // namespace
}  // namespace Varrow
