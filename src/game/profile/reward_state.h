/*
 * Numbers the stages of a reward; the save holds these numbers.
 */
#pragma once

#include <cstdint>

namespace Varrow {

enum class RewardState : uint8_t { NotReady = 0, ReadyToClaim = 1, Claimed = 2 };

}  // namespace Varrow
