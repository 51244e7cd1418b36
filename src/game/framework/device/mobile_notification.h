#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Quorvel {

// Local notifications: none is pending while the game is in front, and the game is asked to schedule its own whenever
// it leaves.
class MobileNotification final : public Component {
 public:
  // Travels with every notification, and comes back when a tap on it starts the game.
  struct UserData {
    void Describe(Fields& fields);

    int delayTime = 0;
    int id = 0;
    std::string title;
    std::string body;
  };

  static constexpr int kMinDelay = 10;  // seconds; anything sooner is not sent

  static void Initialize();

  // Raised on pause or quit, once until the game is in front again.
  static Event<>& OnScheduleNotification();
  // Of the notification that started this run. Known once the component has started.
  static const std::optional<UserData>& ReceivedUserData();

  // `text` is "title|message"; one that lacks either is not sent.
  static void SendNotification(int id, int delaySeconds, std::string_view text, std::string_view largeIcon);
  static void SendNotification(int id, int delaySeconds, std::string_view title, std::string_view message,
                               std::string_view largeIcon);

  static void TestNotif(int delayInSeconds);
  static void RegisterCommands();

 private:
  void OnStart() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace Quorvel
