#pragma once

#include <cstdint>

namespace Varrow {

// What unlocks as the player advances. The values are saved.
enum class GameFeature : uint8_t {
  Evolve = 0,
  Shop = 1,
  Trial = 2,
  Equipment = 3,
  ChapterChest = 4,
  DailyReward = 5,
  Missions = 6,
  Patrol = 7,
  PatrolQuickEarning = 8,
  BattleRevive = 9,
  Merge = 10,
  ServerLaunch = 11,
  RookieLogin = 12,
  DailyShop = 13,
  Battle = 14,
  GrowthFund = 15,
  GoldPiggy = 16,
  Count = 17
};

enum class TutorialStep : uint8_t { Step1 = 1, Step2, Step3, Step4, Step5, Step6, Step7 };

}  // namespace Varrow
