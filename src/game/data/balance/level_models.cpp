/*
 * Binds the rows of a battle's plan to named fields and checks the rules that a single field's
 * range cannot express. Each Describe hands its own members to Fields, and nested rows such as a
 * wave's enemy go along as members. The rules for waves and boss groups run from the level's
 * Check, because they compare a row with the level's duration, which the row itself does not hold.
 * Chapters extend both Describe and Check, while trials extend Describe and inherit Check.
 */
#include "game/data/balance/level_models.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "game/data/content_rules.h"

namespace BalanceKit {
namespace {

using namespace Varrow;
using namespace Varrow::ContentRules;

void CheckWave(Problems problems, const WaveBalanceModel& wave, int duration) {
  // A wave may start and end in the same second, and it may end after the level: with a duration
  // of 900, a wave from 840 to 960 passes and one from 900 to 960 does not.
  problems.Require(wave.startTime <= wave.endTime && wave.startTime < duration,
                   "must start before it and the level end");
  problems.Require(wave.spawnType != EnemySpawnType::InsideFence, "only bosses summon inside the fence");
  // A delay of 0 is accepted only while countPerSpawn is 0, as in a wave that relies on
  // startSpawnCount alone.
  problems.Require(wave.countPerSpawn == 0 || wave.delayBetweenSpawns > 0, "would spawn in every frame");
  problems.Require(wave.enemy.type != EnemyType::Boss, "bosses come in boss groups");
  RequireFile(problems.At("enemy"), "Enemies/*", wave.enemy.enemyID, EnumName(wave.enemy.type));
}

void CheckBossGroup(Problems problems, const BossGroupBalanceModel& group, int duration) {
  // Looser than the rule for waves: in a level of 900 seconds a boss group may start at 900
  // exactly.
  problems.Require(group.startTime <= duration, "starts after the level's end");
  problems.Require(!group.bosses.empty(), "needs a boss");
  for (const BossBalanceModel& boss : group.bosses) RequireFile(problems, "Enemies/*", boss.bossID, "Boss");
  // Fence 0 means no fence, so there is no file to ask for.
  if (group.fenceID != 0) RequireFile(problems, "Fences/", group.fenceID);
}

}  // namespace

void DiamondDropChanceBalanceModel::Describe(Fields& fields) {
  fields("smallGreenChance", smallGreenChance).AtLeast(0);
  fields("greenChance", greenChance).AtLeast(0);
  fields("blueChance", blueChance).AtLeast(0);
  fields("goldChance", goldChance).AtLeast(0);
}

void DiamondDropChanceBalanceModel::Check(Problems& problems) const {
  // The small excess allows for float rounding, since four chances meant to give 1 may sum to
  // slightly more. A smaller sum is fine. As Describe keeps each chance at 0 or above, this also
  // bounds every single one.
  problems.Require(Sum() <= 1.0001f, "the chances add up to more than 1");
}

void EnemyBalanceModel::Describe(Fields& fields) {
  fields("type", type);
  fields("enemyID", enemyID);
  fields("hp", hp).Positive();
  fields("meleeAtk", meleeAtk).AtLeast(0);
  fields("secondaryAtk", secondaryAtk).AtLeast(0);
  fields("speed", speed).AtLeast(0);
  // Takes no lower bound, because the default of -1 is a valid value here.
  fields("lifetime", lifetime);
  fields("diamondDropChance", diamondDropChance);
}

void WaveBalanceModel::Describe(Fields& fields) {
  fields("waveNumber", waveNumber);
  fields("startTime", startTime).AtLeast(0);
  // Needs no bound of its own: startTime is at least 0, and CheckWave refuses an end before the
  // start.
  fields("endTime", endTime);
  fields("enemy", enemy);
  fields("startSpawnCount", startSpawnCount).AtLeast(0);
  fields("countPerSpawn", countPerSpawn).AtLeast(0);
  fields("delayBetweenSpawns", delayBetweenSpawns).AtLeast(0);
  fields("spawnType", spawnType);
  fields("groupSpawnLocation", groupSpawnLocation);
  fields("groupSpawnDirection", groupSpawnDirection);
}

std::string WaveBalanceModel::ToString() const {
  return Format(
      "wave number:{0}\nwave type:{1}\nstartTime:{2}\nendTime:{3}\ndelayBetweenSpawns:{4}\n"
      "enemy type: {5}\nenemy id: {6}\n",
      waveNumber, spawnType, startTime, endTime, delayBetweenSpawns, enemy.type, enemy.enemyID);
}

void BossBalanceModel::Describe(Fields& fields) {
  fields("bossID", bossID);
  fields("hp", hp).Positive();
  fields("meleeAtk", meleeAtk).AtLeast(0);
  fields("secondaryAtk", secondaryAtk).AtLeast(0);
}

void BossGroupBalanceModel::Describe(Fields& fields) {
  fields("startTime", startTime).AtLeast(0);
  fields("bosses", bosses);
  fields("fenceID", fenceID).AtLeast(0);
}

void ZoomCameraModel::Describe(Fields& fields) {
  fields("time", time);
  fields("id", id);
}

// Not virtual, so a derived level's Describe hides this one and has to call it by its qualified
// name.
void LevelBalanceModel::Describe(Fields& fields) {
  fields("environmentPrefabID", environmentPrefabID);
  fields("duration", duration).Positive();
  fields("bossGroups", bossGroups);
  fields("waves", waves);
}

void LevelBalanceModel::Check(Problems& problems) const {
  RequireFile(problems.At("environmentPrefabID"), "Environments/Grounds/", environmentPrefabID);

  problems.Require(!waves.empty(), "needs a wave");
  // Waves may share a start, so 0, 0, 60 is in order.
  RequireAscending(problems.At("waves"), waves, &WaveBalanceModel::startTime, /*strictly=*/false);
  for (size_t i = 0; i < waves.size(); ++i) CheckWave(problems.At("waves").At(i), waves[i], duration);

  // Strict, unlike the waves: two groups at 300 are refused, and bosses that are to come together
  // belong in the list of one group.
  RequireAscending(problems.At("bossGroups"), bossGroups, &BossGroupBalanceModel::startTime, /*strictly=*/true);
  for (size_t i = 0; i < bossGroups.size(); ++i)
    CheckBossGroup(problems.At("bossGroups").At(i), bossGroups[i], duration);
}

void ChapterLevelBalanceModel::Describe(Fields& fields) {
  LevelBalanceModel::Describe(fields);
  fields("chapterRewardXP", chapterRewardXP).AtLeast(0);
  fields("chapterRewardCoin", chapterRewardCoin).AtLeast(0);
  fields("zoomCameras", zoomCameras);
}

void ChapterLevelBalanceModel::Check(Problems& problems) const {
  // Without this call a chapter would skip the checks of its ground, waves and boss groups, since
  // this method hides the base's.
  LevelBalanceModel::Check(problems);
  RequireAscending(problems.At("zoomCameras"), zoomCameras, &ZoomCameraModel::time, /*strictly=*/true);
  // The order is checked above, so the first time is the smallest and stands for all: 0, 300 fails
  // here and 1, 300 passes. The test for empty comes first because front() needs an element.
  problems.At("zoomCameras").Require(zoomCameras.empty() || zoomCameras.front().time > 0, "times must be above 0");
}

void TrailLevelBalanceModel::Describe(Fields& fields) {
  LevelBalanceModel::Describe(fields);
  fields("chapterRewardGem", chapterRewardGem).AtLeast(0);
  fields("chapterRewardEvolveMaterial", chapterRewardEvolveMaterial).AtLeast(0);
  fields("isDark", isDark);
  fields("relatedChapterLevelID", relatedChapterLevelID);
  fields("trailLevelnumber", trailLevelnumber);
  fields("enemySpeedMultiplier", enemySpeedMultiplier);
  fields("enemyHPMultiplier", enemyHPMultiplier);
  fields("enemyAttackMultiplier", enemyAttackMultiplier);
  fields("collectableChanceMultiplier", collectableChanceMultiplier);
}

}  // namespace BalanceKit
