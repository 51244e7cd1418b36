/*
 * Names the four base stats for a Fields object; health and speed must be positive, attack and
 * armor may be 0.
 */
#include "game/data/character_config.h"

#include "engine/assets/fields.h"

namespace Varrow {

void CharacterConfig::Describe(Fields& fields) {
  fields("baseHealth", baseHealth).Positive();
  fields("baseAttack", baseAttack).AtLeast(0);
  fields("baseArmor", baseArmor).AtLeast(0);
  fields("baseMovementSpeed", baseMovementSpeed).Positive();
}

}  // namespace Varrow
