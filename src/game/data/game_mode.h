/*
 * Names the battle modes and sets three trials per chapter.
 */
#pragma once

#include <cstdint>

namespace Varrow {

enum class GameMode : uint8_t { Test = 0, Campaign = 1, Trial = 2 };

inline constexpr int kTrialsPerChapter = 3;

}  // namespace Varrow
