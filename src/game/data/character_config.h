#pragma once

#include "engine/assets/asset.h"

namespace Varrow {

// A character's stats, which are the same at every level.
class CharacterConfig final : public Asset {
 public:
  void Describe(Fields& fields) override;

  int GetHealth(int /*level*/) const { return baseHealth; }
  int GetAttack(int /*level*/) const { return baseAttack; }
  int GetArmor(int /*level*/) const { return baseArmor; }
  int GetSpeed(int /*level*/) const { return baseMovementSpeed; }

  int baseHealth = 0;
  int baseAttack = 0;
  int baseArmor = 0;
  int baseMovementSpeed = 0;  // units a second
};

}  // namespace Varrow
