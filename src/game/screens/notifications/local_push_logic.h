#pragma once

// Which notifications the device shows while the game is away, and where a tap on one leads.
namespace Zyl::LocalPushLogic {

// Travels with every notification.
enum class NotifId { Generic = 0, DailyReward = 1, ShopGemPack = 2, ShopCoinPack = 3, PatrolMax = 4 };

void Initialize();
void AddConsoleCommands();

void ScheduleNotifications();
// Acts on the notification that started the game, once a run.
void CheckLastNotification();

}  // namespace Zyl::LocalPushLogic
