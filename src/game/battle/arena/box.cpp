/*
 * Turns the first touch or hit by the player into a pickup at the box's place. Both ways lead to
 * Open, which leaves the pickup and the effect under the playground's root, tells the environment
 * that the place is free, and then destroys the box.
 */
#include "game/battle/arena/box.h"

#include <utility>

#include "game/battle/arena/environment.h"
#include "game/battle/arena/playground.h"
#include "game/battle/pickups/pickup_config.h"
#include "game/data/factory.h"
#include "game/data/helpers/weighted_draw.h"

namespace Varrow {
namespace {

const PickupConfig& DrawPickup() {
  const std::vector<Shared<PickupConfig>>& configs = Factory::EnvironmentLoader().GetAllPickupConfig();
  std::vector<float> weights;
  // The weights keep the order of the configs, so the drawn index fits both lists.
  for (const Shared<PickupConfig>& config : configs) weights.push_back(static_cast<float>(config->probability));
  return *configs.at(Utils::GetRandomlyIndexes(1, weights).at(0));
}

}  // namespace

void Box::Describe(Fields& fields) { fields("breakEffect", breakEffect); }

void Box::Damage(MessageData::AttackData& data, const std::function<void()>& /*onDamaged*/) {
  if (data.attacker->Type() == EntityType::Player) Open();
}

void Box::Open() {
  // A touch and a hit may both arrive, and the second must not leave another pickup.
  if (std::exchange(opened, true)) return;
  Clone(DrawPickup().pickupPrefab, Position(), Math::kNoRotation, Playground::Root());
  if (breakEffect) Clone(breakEffect, Position(), Math::kNoRotation, Playground::Root());
  if (environment) environment->RemoveBox(Position());
  GetNode()->Destroy();
}

}  // namespace Varrow
