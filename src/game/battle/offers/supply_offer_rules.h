#pragma once

#include "game/data/supplies/supply_info.h"

// The filters that offers are drawn through. Each changes `candidates` in place.
namespace Varrow::SupplyOfferRules {

void RemoveWeaponSuppliesExceptPlayerWeapon(SupplyDefinitions& candidates, const LearnedSupplies& learned);
void RemvoeForbidenSupplies(SupplyDefinitions& candidates, const Info::PlayerInfo& player);
void RemoveUnupgradableSupplies(SupplyDefinitions& candidates, const LearnedSupplies& learned);
void FilterPlayerSupplies(SupplyDefinitions& candidates, const LearnedSupplies& learned);

// With every slot of the kind taken, these leave only the learned supplies of that kind.
void CheckFullActiveSupply(SupplyDefinitions& candidates, const LearnedSupplies& learned);
void CheckFullPassiveSupply(SupplyDefinitions& candidates, const LearnedSupplies& learned);

// Both shuffle the candidates, and move what they find out of them. The answer names each supply once.
SupplyDefinitions ExtractEvolvableActiveSupplies(SupplyDefinitions& candidates, const LearnedSupplies& learned);
SupplyDefinitions ExtractUpgradableSupplies(SupplyDefinitions& candidates, const LearnedSupplies& learned);

}  // namespace Varrow::SupplyOfferRules
