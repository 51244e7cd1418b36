#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "game/data/balance/gameplay_models.h"
#include "game/data/balance/level_models.h"
#include "game/data/environment_type.h"

namespace Varrow {
class SupplyDefinition;
}

namespace Info {

// The level being played, as the battle mode builds it at the start.
struct Level {
  int number = 0;    // the chapter's index; in a trial, chapter index * 3 + trial index
  int duration = 0;  // seconds to survive
  int environmentId = 0;
  Varrow::EnvironmentType environmentType = Varrow::EnvironmentType::Open;
  bool isDark = false;
  float darkzoneScaleFactor = 1;  // of the dark overlay's clear area
  std::vector<BalanceKit::ZoomCameraModel> zoomCameras;
  std::vector<Shared<Varrow::SupplyDefinition>> supplyChoicePool;  // empty for no restriction
  Shared<BalanceKit::GoldChestBalanceModel> goldChestModel = MakeShared<BalanceKit::GoldChestBalanceModel>();
};

}  // namespace Info
