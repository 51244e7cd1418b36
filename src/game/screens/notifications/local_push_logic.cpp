/*
 * Schedules the local notifications and routes the player when one of them opened the game.
 * Initialize hooks two events: the end of loading stores the received notification, subscribes the
 * scheduler and applies remote settings, and the end of the main sequence acts on what was stored.
 * The two share the slot behind ReceivedUserData, so the load handler has to run first for a tap
 * to lead anywhere. Texts rotate through counters kept in Settings, so the rotation carries on
 * from one run to the next.
 */
#include "game/screens/notifications/local_push_logic.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/platform/settings.h"
#include "game/data/app_events.h"
#include "game/data/app_ids.h"
#include "game/data/config/config.h"
#include "game/framework/device/mobile_notification.h"
#include "game/framework/localization/local_kit.h"
#include "game/framework/runtime/console_commands.h"
#include "game/framework/runtime/loader.h"
#include "game/framework/runtime/timer.h"
#include "game/meta/patrol/patrol_logic.h"
#include "game/screens/navigator/navigator.h"
#include "game/screens/patrol/popup_patrol.h"
#include "game/services/bridge/general_analytics.h"
#include "game/services/bridge/jsoner.h"
#include "game/services/bridge/secrets.h"

namespace Zyl::LocalPushLogic {
namespace {

using namespace Quorvel;
using namespace Varrow;
using Item = Model::Notifications::Item;

constexpr std::string_view kLogName = "[LocalPush] ";
constexpr std::string_view kIcon = "app_icon";
// Shorter replies, such as an empty text, {} or null, count as no remote record.
constexpr size_t kShortestRemoteRecord = 5;

// In seconds.
constexpr int kAfterMidnight = 43200;
// Four hours, which keeps the two shop notices apart from the daily one and from each other.
constexpr int kBetweenShopPacks = 14400;
// Six hours, the lower limit for the delay of the daily and patrol notices.
constexpr int kSoonestEvent = 21600;

// Filled by OnLoadCompleted and emptied by CheckLastNotification.
std::optional<MobileNotification::UserData>& ReceivedUserData() {
  static std::optional<MobileNotification::UserData> receivedUserData;
  return receivedUserData;
}

// Each call moves on to the next text. Empty when there is none to show.
std::string PickText(const Item& item, std::string_view counter) {
  const std::string key = fmt::format("LocalPush.Notif.{}", counter);
  const auto turn = static_cast<unsigned>(Settings::GetInt(key));
  // The counter moves on even if the item has no texts. The unsigned type lets it wrap past the
  // largest int without overflow, and a negative stored value still gives a valid index below.
  Settings::SetInt(key, static_cast<int>(turn + 1));
  if (item.texts.empty()) return {};
  // With three texts, turn 4 picks index 1.
  const std::string& text = item.texts[turn % item.texts.size()];
  // A text with a bar in it is used as it stands; any other is taken as a localization key, and an
  // unknown key gives an empty text.
  if (Strings::Contains(text, "|")) return text;
  return Localization::LocalKit::Exist(text) ? Localization::LocalKit::Get(text) : std::string();
}

// The name of the id serves as the counter key, so each event rotates its texts on its own, and
// renaming an enumerator restarts its rotation.
void ScheduleEvent(NotifId id, const Item& item, int delay) {
  MobileNotification::SendNotification(static_cast<int>(id), delay, PickText(item, EnumName(id)), kIcon);
}

void ApplyRemoteSettings() {
  const std::string json = Nimbra::GeneralAnalytics::RemoteConfig::Get("notifications", "");
  if (json.size() < kShortestRemoteRecord) return;
  Log::Info("{} Remote config -> notifications received! {}", kLogName, Nimbra::Secrets::MaskJson(json));
  const auto remote = Nimbra::Jsoner::Read<Model::Notifications>(json);
  // The remote record replaces the settings as a whole, and only if its own count is above zero.
  // Otherwise the current settings stay.
  if (remote.notifications > 0) Config::SetNotifications(remote);
}

void OnLoadCompleted() {
  if (const auto& data = MobileNotification::ReceivedUserData()) {
    Log::Info("{} receivedUserData is not null", kLogName);
    Nimbra::GeneralAnalytics::LogEvent(Nimbra::GeneralAnalytics::Provider::Default, "notif_open",
                                       {"title", data->title, "delay", std::to_string(data->delayTime)});
    // Kept for CheckLastNotification, because opening a screen has to wait until the main sequence
    // is done.
    ReceivedUserData() = data;
  }
  // The scheduler reads Config when this event fires, so it picks up remote settings that were
  // applied after the subscription.
  MobileNotification::OnScheduleNotification().Subscribe(ScheduleNotifications);
  Log::Info("{} Initialized Notifications.", kLogName);
  ApplyRemoteSettings();
}

void TestNotif(int id, int delayInSeconds) {
  if (delayInSeconds < MobileNotification::kMinDelay) return Log::Info("Delay must be greater that 10s !");
  // The id is passed on unchanged, so a test with id 4 uses the same number as PatrolMax.
  MobileNotification::SendNotification(id, delayInSeconds, fmt::format("Test {0}", id), "This is a test!", kIcon);
}

}  // namespace

void Initialize() {
  App::Events::OnMainSequenceCompleted.Subscribe(CheckLastNotification);
  Loader::OnLoadCompleted().Subscribe(OnLoadCompleted);
}

void AddConsoleCommands() {
  ConsoleCommands::Add({"game", "notif", "(id, delayInSeconds) : Test local notification system"}, TestNotif);
}

void ScheduleNotifications() {
  const Model::Notifications& settings = Config::Notifications();
  for (size_t i = 0; i < settings.items.size(); ++i) {
    const Item& item = settings.items[i];
    // These items share one id, so their counters are told apart by position: the first uses
    // LocalPush.Notif.0.Index. Reordering the items in the settings hands each the rotation of
    // another.
    MobileNotification::SendNotification(static_cast<int>(NotifId::Generic), item.delaySeconds,
                                         PickText(item, fmt::format("{}.Index", i)), kIcon);
  }

  const int untilMidnight = Timer::GetRemainSeconds(App::TimerIds::Daily, static_cast<float>(Time::Now()));
  // With 3600 seconds left on the daily timer, this gives 46800, the gem pack follows at 61200 and
  // the coin pack at 75600.
  const int daily = std::max(kAfterMidnight + untilMidnight, kSoonestEvent);
  ScheduleEvent(NotifId::DailyReward, settings.dailyRewardNotif, daily);
  ScheduleEvent(NotifId::ShopGemPack, settings.gemFreeNotif, daily + kBetweenShopPacks);
  ScheduleEvent(NotifId::ShopCoinPack, settings.coinFreeNotif, daily + 2 * kBetweenShopPacks);

  const int untilFull = PatrolLogic::RemainTimeToMaxDuration().value;
  // A patrol that is full in 3600 seconds is still announced only after 21600.
  ScheduleEvent(NotifId::PatrolMax, settings.patrolReachedMaxNotif, std::max(untilFull, kSoonestEvent));
}

void CheckLastNotification() {
  // Takes the data out of the slot, so a second call finds nothing and does not open the same
  // screen again.
  const auto data = std::exchange(ReceivedUserData(), std::nullopt);
  if (!data) return;
  const auto id = static_cast<NotifId>(data->id);
  Log::Info("{0} Opened by notification... \n{1}, {2}", kLogName, EnumName(id), data->title);
  // Generic and DailyReward have no branch here; a tap on them just starts the game.
  if (id == NotifId::ShopCoinPack) Navigator::OpenShop(ShopCategoryTarget::CoinPacks);
  if (id == NotifId::ShopGemPack) Navigator::OpenShop(ShopCategoryTarget::GemPacks);
  if (id == NotifId::PatrolMax) Popup_Patrol::Open();
}

}  // namespace Zyl::LocalPushLogic
