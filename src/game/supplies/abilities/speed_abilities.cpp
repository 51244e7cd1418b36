/*
 * Changes the player's speed through SpeedUp, which takes a difference: a positive amount adds
 * speed and a negative one takes it back. The unit booster holds its bonus until it is detached,
 * the health booster switches its own on and off, and food adds for good.
 */
#include "game/supplies/abilities/speed_abilities.h"

#include "engine/assets/fields.h"
#include "game/battle/entities/message_data.h"
#include "game/battle/player/player_logic.h"
#include "game/data/info/player_stats.h"

namespace Varrow {

void SpdUnitBooster::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("speedIncreaseValue", speedIncreaseValue);
}

void SpdUnitBooster::OnReady() { Logic().SpeedUp(speedIncreaseValue); }

void SpdUnitBooster::OnDetach() { Logic().SpeedUp(-speedIncreaseValue); }

void SpdBoosterByHp::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("hpThreshold", hpThreshold).AtLeast(0);
  fields("speedIncreasePercentage", speedIncreasePercentage);
}

void SpdBoosterByHp::Tick(float /*deltaTime*/) {
  // Only a change of state goes further, or the bonus would be added on every tick. The flag
  // starts as false, so a player who begins healthy gets the bonus on the first tick.
  const bool healthy = HealthRatio() >= hpThreshold;
  if (healthy == isExcecated) return;
  isExcecated = healthy;
  const float bonus = speedIncreasePercentage * Stats().baseSpeed;
  Logic().SpeedUp(healthy ? bonus : -bonus);
}

void FoodSpdBooster::Describe(Fields& fields) {
  Ability::Describe(fields);
  fields("maxPercentage", maxPercentage).AtLeast(0);
  fields("speedUpPercentagePerLoot", speedUpPercentagePerLoot).AtLeast(0);
}

void FoodSpdBooster::OnItemCollected(MessageData::CollectData& item) {
  if (item.type != CollectableItemType::Food) return;
  ++speedCount;
  // With 0.1 per food and a limit of 0.3, four foods add 0.1, 0.2, 0.3 and 0.3, together 0.9 of
  // the base speed.
  Logic().SpeedUp(std::min(speedUpPercentagePerLoot * speedCount, maxPercentage) * Stats().baseSpeed);
}

}  // namespace Varrow
