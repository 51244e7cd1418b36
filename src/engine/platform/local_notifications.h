#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"

// Notifications that the device shows later, while the game is away.
namespace LocalNotifications {

struct Channel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // from 0 (never shown) to 4 (high)
};

struct Notification {
  std::string title;
  std::string text;
  DateTime fireTime;  // local
  std::string largeIcon;
  std::string intentData;  // comes back as LaunchData when it is tapped
};

// The shell's side. As it stands, it is a device that shows nothing.
class Service {
 public:
  virtual ~Service() = default;

  virtual void RegisterChannel(const Channel&) {}
  virtual void Schedule(const Notification&, const std::string& /*channelId*/) {}
  virtual void CancelAll() {}
  // The intent data of the notification whose tap started the game, if one did.
  virtual std::optional<std::string> LaunchData() { return std::nullopt; }
};

void Install(std::shared_ptr<Service> service);
Service& Get();

}  // namespace LocalNotifications
