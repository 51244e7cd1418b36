#pragma once

#include <cstdint>
#include <vector>

#include "game/data/supplies/supply_definition.h"
#include "game/data/supplies/supply_upgrade_base.h"

namespace Varrow {

// A supply at one of its levels. On a card, `upgrade` is the asset that claiming it attaches; among a player's learned
// supplies, it is the attached copy.
struct SupplyInfo {
  Shared<SupplyDefinition> definition;
  Shared<SupplyUpgradeBase> upgrade;
};

using SupplyDefinitions = std::vector<Shared<SupplyDefinition>>;
using LearnedSupplies = std::vector<SupplyInfo>;  // in learning order

// Null for a supply that is not among them.
inline const SupplyInfo* FindLearned(const LearnedSupplies& learned, const Shared<SupplyDefinition>& definition) {
  for (const SupplyInfo& supply : learned) {
    if (supply.definition == definition) return &supply;
  }
  return nullptr;
}

// A supply and its level in one number, as the player's stats and the save file keep them.
namespace SupplyCode {

constexpr int16_t Of(int id, int level) { return static_cast<int16_t>(id * 10 + level); }
constexpr int Id(int16_t code) { return code / 10; }
constexpr int Level(int16_t code) { return code % 10; }

}  // namespace SupplyCode

}  // namespace Varrow
