/*
 * Gives the engine's notification, intent and vibration services a form for the desktop.
 * LoggedNotifications holds the launch data that it is made with and a list of notifications that
 * Pending shows, while the other two classes keep no state.
 */
#pragma once

#include <vector>

#include "engine/platform/intents.h"
#include "engine/platform/local_notifications.h"
#include "engine/platform/vibrator.h"

// What only a phone can do is written to the log. Nothing is handed to another program.

class LoggedNotifications final : public LocalNotifications::Service {
 public:
  explicit LoggedNotifications(std::optional<std::string> launchData) : launchData(std::move(launchData)) {}

  void RegisterChannel(const LocalNotifications::Channel& channel) override;
  void Schedule(const LocalNotifications::Notification& notification, const std::string& channelId) override;
  void CancelAll() override;
  // Reading the launch data does not use it up: each call answers a copy of the same value.
  std::optional<std::string> LaunchData() override { return launchData; }

  const std::vector<LocalNotifications::Notification>& Pending() const { return pending; }

 private:
  std::optional<std::string> launchData;
  std::vector<LocalNotifications::Notification> pending;
};

class LoggedIntents final : public Intents::Service {
 public:
  void Start(const Intents::Intent& intent) override;
  void OpenUrl(const std::string& url) override;
};

class LoggedVibrator final : public Vibrator::Service {
 public:
  // A caller that asks before it vibrates is told yes, here and for the amplitude, so its calls
  // still reach Vibrate.
  bool Present() override { return true; }
  bool HasAmplitudeControl() override { return true; }
  void Vibrate(int64_t milliseconds, std::optional<int> amplitude) override;
  void Cancel() override;
};
