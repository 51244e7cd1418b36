/*
 * Stands in for the device and keeps everything in memory. Tests set the first group of public
 * fields to decide what the game is told, and read the second group to see what it asked for. The
 * game comes in through the service interfaces, whose overrides are private here, so tests work
 * with the fields alone.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/device.h"
#include "engine/platform/intents.h"
#include "engine/platform/local_notifications.h"
#include "engine/platform/vibrator.h"

// The device under every EngineTest, reached by `Phone()`. Set what it answers, and read what the game asked of it.
class FakePhone final : public Device::Service,
                        public Intents::Service,
                        public LocalNotifications::Service,
                        public Vibrator::Service {
 public:
  // The notification as the game gave it, together with the channel that it was scheduled on.
  struct Scheduled : LocalNotifications::Notification {
    std::string channelId;
  };

  // Opens that home with immediate writes, starts a simulated calendar at 2026-03-10 09:00 UTC, and installs a phone.
  static std::shared_ptr<FakePhone> Install(const std::string& home);

  std::string uniqueId = "test-device";
  int systemMemoryMb = 4096;
  bool networkReachable = true;
  bool hasVibrator = true;
  bool amplitudeControl = true;
  // Empty unless a test sets it, which tells the game that there is no launch data.
  std::optional<std::string> launchData;

  // From here on the fields are written by the game's calls; the lists keep the order of those
  // calls.
  bool screenAwake = false;
  std::vector<Intents::Intent> intents;
  std::vector<std::string> openedUrls;
  std::vector<LocalNotifications::Channel> channels;
  std::vector<Scheduled> pendingNotifications;
  std::vector<std::string> vibrations;  // "40 ms", "40 ms at 255" or "cancel"

 private:
  std::string UniqueId() override { return uniqueId; }
  std::string Description() override { return "Test phone"; }
  int SystemMemoryMb() override { return systemMemoryMb; }
  bool NetworkReachable() override { return networkReachable; }
  void KeepScreenAwake(bool awake) override { screenAwake = awake; }

  void Start(const Intents::Intent& intent) override { intents.push_back(intent); }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

  void RegisterChannel(const LocalNotifications::Channel& channel) override { channels.push_back(channel); }
  void Schedule(const LocalNotifications::Notification& notification, const std::string& channelId) override;
  // Forgets what was scheduled, so the list holds only what is still pending. Cancel below does
  // the opposite and adds an entry to the record.
  void CancelAll() override { pendingNotifications.clear(); }
  std::optional<std::string> LaunchData() override { return launchData; }

  // Only an answer: Vibrate records a call even when this is false.
  bool Present() override { return hasVibrator; }
  bool HasAmplitudeControl() override { return amplitudeControl; }
  void Vibrate(int64_t milliseconds, std::optional<int> amplitude) override;
  void Cancel() override { vibrations.emplace_back("cancel"); }
};
