/*
 * Checks what sharing, links and vibration hand over to the phone. A fake phone records intents,
 * opened addresses and vibrations in order, and each test compares the whole list at its end, so a
 * call that should do nothing shows up as an extra entry.
 */
#include "game/framework/device/social_and_sharing.h"
#include "game/framework/device/vibration.h"
#include "support/engine_test.h"
#include "support/fake_phone.h"

namespace Quorvel {
namespace {

using Intents::Action;
using Intents::Extra;
using Intents::Intent;
using testing::ElementsAre;

using DeviceServicesTest = EngineTest;

TEST_F(DeviceServicesTest, SharingAndRatingBuildTheirIntents) {
  SocialAndSharing::ShareText("Look", "");
  SocialAndSharing::ShareTextAndImageFile("Look", "Mine", "/shots/1.png");
  SocialAndSharing::RateUs();
  SocialAndSharing::IntentClass().SetEdit("any", "store://game").Start();
  EXPECT_THAT(
      Phone().intents,
      ElementsAre(
          Intent{.action = Action::Send, .type = "text/plain", .extras = {{Extra::Text, "Look"}}},
          Intent{.action = Action::Send,
                 .type = "image/*",
                 .extras = {{Extra::Title, "Mine"}, {Extra::Text, "Look"}, {Extra::Stream, "file:///shots/1.png"}}},
          Intent{
              .action = Action::View, .data = "market://details?id=org.example.game", .package = "com.android.vending"},
          Intent{.action = Action::Edit, .data = "store://game"}));
}

TEST_F(DeviceServicesTest, LinksAreOpenedWithTheirValuesEscaped) {
  SocialAndSharing::OpenPage();
  SocialAndSharing::OpenTelegram("couriers");
  // This address opens nothing: it has four characters, though five UTF-8 bytes, while the
  // accepted one has five of both. Spaces must become %20, and a plus, ampersand or equals sign in
  // a value is escaped so that it cannot split the query.
  SocialAndSharing::SendEmail("é@bc", "too", "short");
  SocialAndSharing::SendEmail("a@b.c", "1 + 1", "a&cc=d");
  EXPECT_THAT(Phone().openedUrls,
              ElementsAre(testing::EndsWith("/store/apps/details?id=org.example.game"), testing::EndsWith("/couriers"),
                          "mailto:a@b.c?subject=1%20%2B%201&body=a%26cc%3Dd"));
}

TEST_F(DeviceServicesTest, VibrationUsesWhatTheDeviceAndThePlayerAllow) {
  Vibration::Vibrate(10);
  // Amplitude 300 is capped at 255, and the last argument sends a cancel first. Without amplitude
  // control only the duration remains. While disabled, or without a vibrator, neither vibrations
  // nor cancels get through.
  Vibration::Vibrate(20, 300, true);
  Phone().amplitudeControl = false;
  Vibration::Vibrate(30, 100);
  Vibration::SetEnabled(false);
  Vibration::Vibrate(40);
  Vibration::Cancel();
  Vibration::SetEnabled(true);
  Phone().hasVibrator = false;
  Vibration::Vibrate(50, 0, true);
  EXPECT_THAT(Phone().vibrations, ElementsAre("10 ms", "cancel", "20 ms at 255", "30 ms"));
}

}  // namespace
}  // namespace Quorvel
