/*
 * Narrows a list of candidate supplies by what the player has learned. FindLearned decides most
 * cases: a null answer means that the supply isn't held, and each filter chooses whether that
 * keeps or drops it. CheckFull applies the slot limits for both kinds, and ExtractLearned both
 * removes its matches and returns them. As the caller's list is edited in place, each filter sees
 * only what the earlier ones left.
 */
#include "game/battle/offers/supply_offer_rules.h"

#include <algorithm>

#include "game/battle/player/player_logic.h"
#include "game/data/config/config.h"
#include "game/data/info/player_info.h"
#include "game/framework/ext/common_ex_lists.h"

namespace Varrow::SupplyOfferRules {
namespace {

using Quorvel::CommonEx::Contains;
using Candidate = const Shared<SupplyDefinition>&;

// With 6 slots and 5 held, nothing changes; with 6 held, new supplies of that kind go, while held
// ones stay so that they can still be raised. The other kind is untouched.
void CheckFull(SupplyDefinitions& candidates, const LearnedSupplies& learned, bool passive, int slots) {
  const auto taken =
      std::ranges::count_if(learned, [&](const SupplyInfo& held) { return held.definition->IsPassive() == passive; });
  if (taken < slots) return;
  std::erase_if(candidates,
                [&](Candidate supply) { return supply->IsPassive() == passive && !FindLearned(learned, supply); });
}

// The shuffle gives the answer a random order, however the candidates were sorted. The walk runs
// backwards so that erasing an entry doesn't shift those still to be visited.
template <class Test>
SupplyDefinitions ExtractLearned(SupplyDefinitions& candidates, const LearnedSupplies& learned, const Test& wanted) {
  Quorvel::CommonEx::Shuffle(candidates);
  SupplyDefinitions extracted;
  for (size_t i = candidates.size(); i-- > 0;) {
    const SupplyInfo* held = FindLearned(learned, candidates[i]);
    if (!held || !wanted(*held)) continue;
    // Two candidates may lead to the same held supply; both are erased, but it is answered once.
    if (!Contains(extracted, held->definition)) extracted.push_back(held->definition);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return extracted;
}

}  // namespace

void RemoveWeaponSuppliesExceptPlayerWeapon(SupplyDefinitions& candidates, const LearnedSupplies& learned) {
  std::erase_if(candidates,
                [&](Candidate supply) { return supply->type == SupplyType::Weapon && !FindLearned(learned, supply); });
}

void RemvoeForbidenSupplies(SupplyDefinitions& candidates, const Info::PlayerInfo& player) {
  const SupplyDefinitions forbidden = player.logic->GetForbiddenEvolveSupplies();
  std::erase_if(candidates, [&](Candidate supply) { return Contains(forbidden, supply); });
}

// Supplies not yet learned stay, since they can be offered as new; FilterPlayerSupplies is the one
// that drops them.
void RemoveUnupgradableSupplies(SupplyDefinitions& candidates, const LearnedSupplies& learned) {
  std::erase_if(candidates, [&](Candidate supply) {
    const SupplyInfo* held = FindLearned(learned, supply);
    return held && held->upgrade->CheckUnupgradableCondition();
  });
}

void FilterPlayerSupplies(SupplyDefinitions& candidates, const LearnedSupplies& learned) {
  std::erase_if(candidates, [&](Candidate supply) { return !FindLearned(learned, supply); });
}

// Whatever isn't passive counts as active here.
void CheckFullActiveSupply(SupplyDefinitions& candidates, const LearnedSupplies& learned) {
  CheckFull(candidates, learned, false, Config::Gameplay().maxActiveSupplyCount);
}

void CheckFullPassiveSupply(SupplyDefinitions& candidates, const LearnedSupplies& learned) {
  CheckFull(candidates, learned, true, Config::Gameplay().maxPassiveSupplyCount);
}

// Three things must hold: the supply isn't passive, some learned supply lets it evolve, and its
// own upgrade agrees. The partner is looked for in `learned`, not among the candidates, so
// filtering the candidates can't hide it.
SupplyDefinitions ExtractEvolvableActiveSupplies(SupplyDefinitions& candidates, const LearnedSupplies& learned) {
  return ExtractLearned(candidates, learned, [&](const SupplyInfo& held) {
    const auto isPartner = [&](const SupplyInfo& other) { return other.definition->LetsEvolve(held.definition); };
    return !held.definition->IsPassive() && std::ranges::any_of(learned, isPartner) &&
           held.upgrade->CheckEvolveCondition();
  });
}

SupplyDefinitions ExtractUpgradableSupplies(SupplyDefinitions& candidates, const LearnedSupplies& learned) {
  return ExtractLearned(candidates, learned,
                        [](const SupplyInfo& held) { return held.upgrade->CheckUpgradableCondition(); });
}

}  // namespace Varrow::SupplyOfferRules
