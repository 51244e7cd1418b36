#include "game/supplies/types.h"

#include "engine/assets/types.h"
#include "game/supplies/ability.h"
#include "game/supplies/supply_definition.h"

void RegisterSuppliesTypes() {
  using namespace Varrow;
  Types::Register<Ability, SupplyDefinition>();
}
