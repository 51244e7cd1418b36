/*
 * Stands in for a phone's notifications, intents and vibration by writing each request to the log.
 * Scheduled notifications are also kept in `pending`, which `CancelAll` counts and empties;
 * nothing here shows them.
 */
#include "desktop/logged_services.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"

void LoggedNotifications::RegisterChannel(const LocalNotifications::Channel& channel) {
  Log::Info("[Device] Notification channel {} \"{}\" ({}), importance {}", channel.id, channel.name,
            channel.description, channel.importance);
}

void LoggedNotifications::Schedule(const LocalNotifications::Notification& notification, const std::string& channelId) {
  pending.push_back(notification);
  Log::Info("[Device] Notification on {} for {}: \"{}\" \"{}\", data {}", channelId, notification.fireTime.ToIso(),
            notification.title, notification.text, notification.intentData);
}

void LoggedNotifications::CancelAll() {
  // Logged before the list is cleared, or the count would be 0.
  Log::Info("[Device] Notifications cancelled: {}", pending.size());
  pending.clear();
}

void LoggedIntents::Start(const Intents::Intent& intent) {
  std::string line = fmt::format("[Device] Intent {}", EnumName(intent.action));
  // Leaves out empty values, so an intent with only a link logs its action and `Data` and no empty
  // fields. The extras go through it as well, under the names of their enum values.
  const auto add = [&](std::string_view name, const std::string& value) {
    if (!value.empty()) line += fmt::format(", {} \"{}\"", name, value);
  };
  add("Data", intent.data);
  add("Type", intent.type);
  add("Package", intent.package);
  for (const auto& [extra, value] : intent.extras) add(EnumName(extra), value);
  Log::Info(line);
}

void LoggedIntents::OpenUrl(const std::string& url) { Log::Info("[Device] Open {}", url); }

void LoggedVibrator::Vibrate(int64_t milliseconds, std::optional<int> amplitude) {
  // Without an amplitude the line ends after the duration, as in "Vibrate 50 ms".
  Log::Info("[Device] Vibrate {} ms{}", milliseconds, amplitude ? fmt::format(" at amplitude {}", *amplitude) : "");
}

void LoggedVibrator::Cancel() { Log::Info("[Device] Vibration cancelled"); }
