#pragma once

#include <optional>

#include "game/data/balance/level_models.h"

namespace Varrow {

// Walks the level's zoom rows once, in order. A time of 0 in any row but the first ends the walk.
class ZoomSchedule {
 public:
  // The next row, if the survive timer has reached it.
  std::optional<BalanceKit::ZoomCameraModel> TakeDue();

 private:
  size_t next = 0;
};

}  // namespace Varrow
