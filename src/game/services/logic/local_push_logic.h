#pragma once

#include "engine/core/event.h"

// Which notifications the device shows while the game is away, and where a tap on one leads.
namespace Zyl::LocalPushLogic {

// Travels with every notification.
enum class NotifId { Generic = 0, DailyReward = 1, ShopGemPack = 2, ShopCoinPack = 3, PatrolMax = 4 };

// The player came by the notification that the patrol is full, and the main screen is ready for the patrol's popup.
inline constinit Event<> OnOpenPatrol;

void Initialize();
void AddConsoleCommands();

void ScheduleNotifications();
// Acts on the notification that started the game, once a run.
void CheckLastNotification();

}  // namespace Zyl::LocalPushLogic
