#pragma once

#include "game/data/info/boss.h"

namespace Info {

// The mean of the bosses' shares of health left, 0 to 1; 0 without a boss.
float BossesHpPercent(const Boss& boss);

}  // namespace Info
