/*
 * Links the component's life to the device's local notifications. At the start it reads the data
 * that launched the game, clears what is pending and registers the channel. A pause or quit raises
 * an event, in whose handlers the game is expected to call SendNotification; the return to the
 * front cancels everything and arms the event again. The state sits outside the component, so
 * handlers can subscribe before Initialize.
 */
#include "game/framework/device/mobile_notification.h"

#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/local_notifications.h"
#include "engine/scene/scene.h"
#include "game/framework/runtime/console_commands.h"

namespace Quorvel {
namespace {

constexpr int kHighImportance = 4;

struct State {
  // Set from the first request until the game resumes, so a pause followed by a quit raises the
  // event once.
  bool localPushScheduled = false;
  std::optional<MobileNotification::UserData> receivedUserData;
  Event<> onScheduleNotification;
};

State& TheState() {
  // Never deleted, so code that runs during the program's shutdown can still reach it.
  static State& state = *new State;
  return state;
}

void ReadLaunchData() {
  const std::optional<std::string> data = LocalNotifications::Get().LaunchData();
  if (!data) return Log::Info("[LocalPush] recievedData is NULL");
  Log::Info("[LocalPush] recievedData is not NULL{}", *data);
  if (data->empty()) return;
  // Cleared first, and filled below from a local that is complete by then: data that fails to
  // parse leaves no value instead of an old or half-read one.
  TheState().receivedUserData.reset();
  Guarded([&] {
    MobileNotification::UserData received;
    FromJson(Json::Parse(*data), received);
    TheState().receivedUserData = received;
  });
}

void RequestSchedule() {
  // The flag is set before the event is raised, so a handler that leads back here does not raise
  // it again.
  if (!std::exchange(TheState().localPushScheduled, true)) TheState().onScheduleNotification.Raise();
}

}  // namespace

// SendNotification writes this struct as JSON and ReadLaunchData reads it back, perhaps in a later
// run, so a renamed field would no longer match notifications scheduled earlier.
void MobileNotification::UserData::Describe(Fields& fields) {
  fields("delayTime", delayTime);
  fields("id", id);
  fields("title", title);
  fields("body", body);
}

void MobileNotification::Initialize() {
  // Looks for an existing component first, so repeated calls do not add a second one that would
  // react to the same pauses.
  if (!Scene::FindFirst<MobileNotification>()) Node::Create("MobileNotification")->Add<MobileNotification>();
}

Event<>& MobileNotification::OnScheduleNotification() { return TheState().onScheduleNotification; }

const std::optional<MobileNotification::UserData>& MobileNotification::ReceivedUserData() {
  return TheState().receivedUserData;
}

void MobileNotification::SendNotification(int id, int delaySeconds, std::string_view text, std::string_view largeIcon) {
  const std::vector<std::string> pieces = Strings::Split(text, '|');
  // "A|B|C" sends title A with message B and drops C; "A" and "|B" send nothing.
  if (pieces.size() < 2 || pieces[0].empty() || pieces[1].empty()) return;
  SendNotification(id, delaySeconds, pieces[0], pieces[1], largeIcon);
}

void MobileNotification::SendNotification(int id, int delaySeconds, std::string_view title, std::string_view message,
                                          std::string_view largeIcon) {
  if (delaySeconds < kMinDelay) return;
  const UserData data{.delayTime = delaySeconds, .id = id, .title = std::string(title), .body = std::string(message)};
  // The identifier passed last is the id of the channel that OnStart registers; the two must stay
  // equal.
  LocalNotifications::Get().Schedule({.title = data.title,
                                      .text = data.body,
                                      .fireTime = Calendar::Now().AddSeconds(delaySeconds),
                                      .largeIcon = std::string(largeIcon),
                                      .intentData = ToJson(data).Dump()},
                                     AppInfo::Get().identifier);
  Log::Info("[LocalPush] Scheduled notification delay {0}:{1}|{2}", delaySeconds, title, message);
}

void MobileNotification::TestNotif(int delayInSeconds) {
  // SendNotification drops a short delay silently, so the check is made here as well to tell the
  // tester why.
  if (delayInSeconds < kMinDelay) return Log::Info("Delay must be greater that {0} !", kMinDelay);
  SendNotification(0, delayInSeconds, "Test", "This is a test!", "app_icon");
}

void MobileNotification::RegisterCommands() {
  ConsoleCommands::Add({"game", "notif", "(delayInSeconds) : Test local notification system"}, &TestNotif);
}

void MobileNotification::OnStart() {
  ReadLaunchData();
  // Removes what an earlier run scheduled, which could otherwise appear during play.
  LocalNotifications::Get().CancelAll();
  LocalNotifications::Get().RegisterChannel({.id = AppInfo::Get().identifier,
                                             .name = AppInfo::Get().productName,
                                             .description = "Generic notifications",
                                             .importance = kHighImportance});
}

void MobileNotification::OnApplicationPause(bool paused) {
  if (paused) return RequestSchedule();
  // Since the pending ones go, handlers must schedule their full set again at the next pause.
  LocalNotifications::Get().CancelAll();
  TheState().localPushScheduled = false;
}

void MobileNotification::OnApplicationQuit() { RequestSchedule(); }

}  // namespace Quorvel
