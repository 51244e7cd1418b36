/*
 * Makes the passives known to the type registry, in one call for each header that declares them. A
 * new passive has to be added to one of these lists to be registered with the others.
 */
#include "game/supplies/passives/types.h"

#include "engine/assets/types.h"
#include "game/supplies/passives/damage_supplies.h"
#include "game/supplies/passives/factor_supplies.h"
#include "game/supplies/passives/health_supplies.h"
#include "game/supplies/passives/roaming_supplies.h"

void RegisterPassiveTypes() {
  using namespace Varrow;
  Types::Register<SupplyCombatHelmet, SupplyMight>();
  Types::Register<SupplyCyberBracer, SupplyEnergyBooster, SupplyEXPOrb, SupplyNitrousOxide, SupplyOilCoupon,
                  SupplySabot>();
  Types::Register<SupplyHealer, SupplyMaxHP>();
  Types::Register<SupplyMagnet, SupplyRollerSkate>();
}
