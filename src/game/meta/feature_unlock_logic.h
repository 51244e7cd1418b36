#pragma once

#include <functional>

#include "engine/scene/routine.h"
#include "game/data/game_feature.h"

// Opens the meta features as the player advances. An unlock is never taken back.
namespace Varrow::FeatureUnlockLogic {

bool IsFeatureUnlocked(GameFeature feature);
bool CheckUnlockCondition(GameFeature feature);  // its rule holds, and it is not unlocked yet
bool MustShowPopup(GameFeature feature);

// Unlocks all that is due, in feature order and one popup at a time. `onUiCallback` runs after each popup.
Routine CheckFeatures(std::function<void()> onUiCallback);
// The same walk from `feature` upward, with nobody waiting for it.
void CheckFeature(GameFeature feature);

}  // namespace Varrow::FeatureUnlockLogic
