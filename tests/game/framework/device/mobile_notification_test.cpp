/*
 * Follows local notifications from being scheduled to starting the game, using a fake phone that
 * holds the pending list, the channels and the launch data. Sending adds to the pending list,
 * initializing reads the launch data and clears that list, and pausing or resuming the game
 * schedules or cancels again.
 */
#include "game/framework/device/mobile_notification.h"

#include "engine/runtime/application.h"
#include "game/framework/runtime/console_commands.h"
#include "support/engine_test.h"
#include "support/fake_phone.h"

namespace Quorvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;

class MobileNotificationTest : public EngineTest {
 protected:
  void Launch(std::optional<std::string> data = {}) {
    Phone().launchData = std::move(data);
    MobileNotification::Initialize();
    // The repeated call must change nothing: the tests still expect one channel and, for bad data,
    // one error.
    MobileNotification::Initialize();
    RunFrames();
  }

  // Refers to the phone's own list, so it shows each change without being fetched again.
  std::vector<FakePhone::Scheduled>& pending = Phone().pendingNotifications;
};

TEST_F(MobileNotificationTest, WhatIsSentComesBackWhenItsTapStartsTheGame) {
  // The text is split at the bars into title and body, and a third part is dropped. The quotes in
  // the title check that it survives the trip through the launch data.
  MobileNotification::SendNotification(3, 3600, "A \"gift\"|Come back|ignored", "app_icon");
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].title + "/" + pending[0].text + "/" + pending[0].largeIcon, "A \"gift\"/Come back/app_icon");
  EXPECT_EQ(pending[0].fireTime, Calendar::Now().AddSeconds(3600));
  EXPECT_EQ(pending[0].channelId, "org.example.game");

  Launch(pending[0].intentData);
  EXPECT_THAT(MobileNotification::ReceivedUserData(), testing::Optional(FieldsAre(3600, 3, "A \"gift\"", "Come back")));
  EXPECT_TRUE(pending.empty());
  EXPECT_THAT(Phone().channels, ElementsAre(FieldsAre("org.example.game", "Example Game", "Generic notifications", 4)));
}

TEST_F(MobileNotificationTest, GarbledLaunchDataCountsAsNone) {
  // The id is valid but the title has the wrong type, so the data is dropped as a whole. Setup
  // still goes on and registers the channel.
  Launch(R"({"id": 3, "title": []})");
  EXPECT_FALSE(MobileNotification::ReceivedUserData());
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(Phone().channels.size(), 1u);
}

TEST_F(MobileNotificationTest, IncompleteTextsAndShortDelaysAreNotSent) {
  // Both title and body must be present and not empty.
  for (const char* text : {"", "Gift", "Gift|", "|Come back"}) MobileNotification::SendNotification(1, 60, text, "");
  MobileNotification::SendNotification(1, 9, "Gift|Come back", "");
  MobileNotification::RegisterCommands();
  ConsoleCommands::Run("game notif 9");
  EXPECT_TRUE(pending.empty());
  EXPECT_THAT(Logged(), Contains("Delay must be greater that 10 !"));
  // Ten seconds is accepted and nine is not, so the limit itself is allowed.
  ConsoleCommands::Run("game notif 10");
  EXPECT_EQ(pending.size(), 1u);
  EXPECT_THAT(Logged(), Contains("[LocalPush] Scheduled notification delay 10:Test|This is a test!"));
}

TEST_F(MobileNotificationTest, LeavingSchedulesOnceAndComingBackCancels) {
  Launch();
  MobileNotification::OnScheduleNotification().Subscribe(
      [] { MobileNotification::SendNotification(0, 60, "A|B", ""); });
  Application::SetPaused(true);
  EXPECT_EQ(pending.size(), 1u);
  Application::SetPaused(false);
  EXPECT_EQ(pending.size(), 0u);
  Application::SetPaused(true);
  // Quitting while already paused must not schedule a second time.
  Application::Quit();
  EXPECT_EQ(pending.size(), 1u);
}

}  // namespace
}  // namespace Quorvel
