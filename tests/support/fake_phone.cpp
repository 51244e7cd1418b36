/*
 * Sets up the simulated platform for a test and keeps the phone's longer answers.
 */
#include "support/fake_phone.h"

#include <fmt/format.h>

#include "engine/platform/files.h"
#include "engine/platform/platform.h"

std::shared_ptr<FakePhone> FakePhone::Install(const std::string& home) {
  Files::SetWriteMode(Files::WriteMode::Immediate);
  Platform::OpenHome(home);
  Calendar::Simulate(DateTime(2026, 3, 10, 9));
  AppInfo::Set({.identifier = "org.example.game", .productName = "Example Game", .version = "1.2.3"});

  // One object serves as all four services, so whatever the game asks of any of them ends up in
  // the same phone that the test holds.
  const auto phone = std::make_shared<FakePhone>();
  Device::Install(phone);
  Intents::Install(phone);
  LocalNotifications::Install(phone);
  Vibrator::Install(phone);
  return phone;
}

void FakePhone::Schedule(const LocalNotifications::Notification& notification, const std::string& channelId) {
  pendingNotifications.push_back({notification, channelId});
}

void FakePhone::Vibrate(int64_t milliseconds, std::optional<int> amplitude) {
  // Without an amplitude the text ends after "ms".
  vibrations.push_back(fmt::format("{} ms", milliseconds) + (amplitude ? fmt::format(" at {}", *amplitude) : ""));
}
