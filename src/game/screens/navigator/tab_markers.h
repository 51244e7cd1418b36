#pragma once

// When the trials tab and the evolve tab show their markers.
namespace Varrow::TabMarkers {

bool AnyTrialRewardReady();
// The player has the level and the means for the next step. False once every step is bought.
bool CanBuyUpgrade();
bool CanBuyEvolve();

}  // namespace Varrow::TabMarkers
