/*
 * Hands out the level's zoom rows as the survive timer reaches them, at most one a call.
 */
#include "game/battle/camera/zoom_schedule.h"

#include "game/data/info/game_info.h"

namespace Varrow {

std::optional<BalanceKit::ZoomCameraModel> ZoomSchedule::TakeDue() {
  const auto& rows = GameInfo::level.zoomCameras;
  if (next >= rows.size()) return {};
  const BalanceKit::ZoomCameraModel& row = rows[next];
  // Leaves `next` alone, so a row not yet due is asked for again.
  if ((next > 0 && row.time == 0) || GameInfo::surviveTimer < static_cast<float>(row.time)) return {};
  ++next;
  return row;
}

}  // namespace Varrow
