/*
 * Ties the gameplay settings to named fields and attaches range rules to some of them.
 * `Gameplay::Describe` is the root: it passes on the camera, wave, boss and diamond records as
 * nested fields, and the supply chances as a list of bands. A member that has no entry in its
 * `Describe` is not reached from the root.
 */
#include "game/data/config/gameplay_config.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"

namespace Model {

void CameraConfig::CameraZoomConfig::Describe(Fields& fields) {
  fields("offset", offset);
  // A zoom has to take some time, so zero is refused; the offset may have either sign, to widen or
  // narrow the view.
  fields("duration", duration).Positive();
}

void CameraConfig::Describe(Fields& fields) {
  fields("defaultCameraOffset", defaultCameraOffset).Positive();
  fields("followingSmoothSpeed", followingSmoothSpeed).Positive();
  fields("zoomConfigs", zoomConfigs);
  fields("closedWidthBound", closedWidthBound);
  fields("verticalWidthBound", verticalWidthBound);
}

void BossConfig::Describe(Fields& fields) {
  fields("showAlertBeforeDuration", showAlertBeforeDuration);
  fields("showGroundAlert", showGroundAlert);
  fields("hideAlertBeforeDuration", hideAlertBeforeDuration);
  fields("bossesSpace", bossesSpace);
  fields("centerOffset", centerOffset);
  fields("fenceAtk", fenceAtk);
  fields("fenceOffset", fenceOffset);
  fields("bossDieRewardPositionRadius", bossDieRewardPositionRadius);
  fields("delayAfterBossDie", delayAfterBossDie);
}

void SupplyChoiceChance::Describe(Fields& fields) {
  fields("playerLevel", playerLevel);
  // Chances are fractions, not percentages: a quarter is 0.25, and 25 is refused.
  fields("activeChance", activeChance).Between(0, 1);
  fields("passiveChance", passiveChance).Between(0, 1);
}

std::string SupplyChoiceChance::ToString() const {
  return Format("From: {0} To {1}, Active: {2}, Passive: {3}", playerLevel.x, playerLevel.y, activeChance,
                passiveChance);
}

void Gameplay::Describe(Fields& fields) {
  fields("camera", camera);
  fields("deactivatedEnemiesUpdateRate", deactivatedEnemiesUpdateRate);
  // Weapons take up active slots, so there has to be at least one; passive slots may be set to
  // none.
  fields("maxActiveSupplyCount", maxActiveSupplyCount).AtLeast(1);
  fields("maxPassiveSupplyCount", maxPassiveSupplyCount).AtLeast(0);
  fields("maxSupplyChoice", maxSupplyChoice).AtLeast(1);
  fields("damageHapticDurationMs", damageHapticDurationMs).AtLeast(0);
  fields("pickupSpawnInterval", pickupSpawnInterval).Positive();
  fields("wave", wave);
  fields("boss", boss);
  fields("diamond", diamond);
  fields("supplyChoiceChances", supplyChoiceChances);
}

}  // namespace Model
