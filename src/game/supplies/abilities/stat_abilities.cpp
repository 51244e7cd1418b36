/*
 * Adds permanent bonuses to the stats message while it is being computed. Each ability only adds
 * to one field, so their order does not matter and copies sum up: two attack boosters of 0.1 raise
 * the factor by 0.2, not by 0.21.
 */
#include "game/supplies/abilities/stat_abilities.h"

#include "engine/assets/fields.h"
#include "game/battle/entities/message_data.h"

namespace Varrow {

void AtkBooster::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("attackPercentage", attackPercentage);
}

void AtkBooster::ComputeStats(MessageData::ComputeStats& stats) { stats.attackFactor += attackPercentage; }

void HpBooster::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("healthPercentage", healthPercentage);
}

void HpBooster::ComputeStats(MessageData::ComputeStats& stats) { stats.healthFactor += healthPercentage; }

void SpeedBoosterAbility::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("speedIncreaseValue", speedIncreaseValue);
}

// A flat amount, unlike the two factors above.
void SpeedBoosterAbility::ComputeStats(MessageData::ComputeStats& stats) { stats.speed += speedIncreaseValue; }

}  // namespace Varrow
