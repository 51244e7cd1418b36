/*
 * Ties the spawn areas of enemies and gems to named fields. `WaveConfig` and `DiamondConfig` are
 * the roots, and each nests the records described above it. Most sizes come in three sets, for
 * open, vertical and closed arenas, and have no range rule; only the gem counts and the gem
 * interval are bounded.
 */
#include "game/data/config/spawn_config.h"

#include "engine/assets/fields.h"

namespace Model {

void GeneralWaveConfig::Describe(Fields& fields) {
  fields("openSpawnRadius", openSpawnRadius);
  fields("openSpawnEdgeThickness", openSpawnEdgeThickness);
  fields("verticalSpawnWidth", verticalSpawnWidth);
  fields("verticalSpawnHight", verticalSpawnHight);
  fields("verticalSpawnEdgeThickness", verticalSpawnEdgeThickness);
  fields("closeSpawnWidth", closeSpawnWidth);
  fields("closeSpawnHight", closeSpawnHight);
  fields("closeSpawnEdgeThickness", closeSpawnEdgeThickness);
  // Only the closed arena has a forbidden radius; the open and vertical sets have none.
  fields("closeForbiddenRadius", closeForbiddenRadius);
}

// Differs from the solo record in having a radius for the pack, and in giving areas without an
// edge thickness. The open arena is also a width and a height here, not a radius.
void GroupWaveConfig::Describe(Fields& fields) {
  fields("spawnRadius", spawnRadius);
  fields("openSpawnWidth", openSpawnWidth);
  fields("openSpawnHight", openSpawnHight);
  fields("verticalSpawnWidth", verticalSpawnWidth);
  fields("verticalSpawnHight", verticalSpawnHight);
  fields("closeSpawnWidth", closeSpawnWidth);
  fields("closeSpawnHight", closeSpawnHight);
  fields("closeForbiddenRadius", closeForbiddenRadius);
}

void WaveConfig::Describe(Fields& fields) {
  // Three of the four share one type, so a field added to `GeneralWaveConfig` turns up in `solo`,
  // `fixedWave` and `respawnConfig` alike.
  fields("solo", solo);
  fields("group", group);
  fields("fixedWave", fixedWave);
  fields("respawnConfig", respawnConfig);
}

void StartDiamondConfig::Describe(Fields& fields) {
  fields("diamondId", diamondId);
  // Zero is allowed and asks for no gems at the start.
  fields("diamondCount", diamondCount).AtLeast(0);
  fields("spawnRadius", spawnRadius);
  fields("spawnEdgeThickness", spawnEdgeThickness);
}

void IdleDiamondConfig::Describe(Fields& fields) {
  fields("diamondId", diamondId);
  // Zero is refused here, unlike for the count below: to have no idle gems, set the count to 0.
  fields("diamondInterval", diamondInterval).Positive();
  fields("diamondCount", diamondCount).AtLeast(0);
  fields("openSpawnRadius", openSpawnRadius);
  fields("openSpawnEdgeThickness", openSpawnEdgeThickness);
  fields("verticalSpawnWidth", verticalSpawnWidth);
  fields("verticalSpawnHight", verticalSpawnHight);
  fields("verticalSpawnEdgeThickness", verticalSpawnEdgeThickness);
  fields("closeSpawnWidth", closeSpawnWidth);
  fields("closeSpawnHight", closeSpawnHight);
  fields("closeSpawnEdgeThickness", closeSpawnEdgeThickness);
  fields("closeForbiddenRadius", closeForbiddenRadius);
}

void DiamondConfig::Describe(Fields& fields) {
  fields("levelStart", levelStart);
  fields("levelIdle", levelIdle);
}

}  // namespace Model
