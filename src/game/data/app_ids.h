#pragma once

#include <string_view>

// The ids of the persistent timers. They are saved.
namespace Varrow::App::TimerIds {

inline constexpr int PatrolQuickEarningReset = 2000;  // reserved
inline constexpr int PatrolClaimDuration = 2001;
inline constexpr int PatrolLoggedOut = 2002;
inline constexpr int EnergyRestore = 3000;
inline constexpr int EnergyPurchase = 3001;
inline constexpr int Daily = 4000;       // runs out at local midnight
inline constexpr int CountedDay = 4001;  // the last day counted, from its midnight on: a clock set back leaves it be
inline constexpr int ShopArmy = 4002;
inline constexpr int ShopEdf = 4003;
inline constexpr int ReviveWithAd = 5000;
inline constexpr int MissionsWeeklies = 6001;
inline constexpr int MissionsAcheivments = 6003;
inline constexpr int GoldPiggy = 7001;

inline constexpr int DailyDuration = 86400;  // no id: the seconds in a day

}  // namespace Varrow::App::TimerIds

// The mixer's snapshots.
namespace Varrow::App::AudioSnapshot {

inline constexpr std::string_view Battle = "Battle";
inline constexpr std::string_view Menu = "Menu";
inline constexpr std::string_view BattleFinish = "BattleFinish";

}  // namespace Varrow::App::AudioSnapshot
