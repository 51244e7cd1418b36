/*
 * Registers the two base types itself, then calls on the abilities, the passives and the weapons
 * to register their own.
 */
#include "game/supplies/types.h"

#include "engine/assets/types.h"
#include "game/data/supplies/ability.h"
#include "game/data/supplies/supply_definition.h"
#include "game/supplies/abilities/types.h"
#include "game/supplies/passives/types.h"
#include "game/supplies/weapons/types.h"

void RegisterSuppliesTypes() {
  Types::Register<Varrow::Ability, Varrow::SupplyDefinition>();
  RegisterAbilityTypes();
  RegisterPassiveTypes();
  RegisterWeaponTypes();
}
