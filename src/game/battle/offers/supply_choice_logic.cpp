/*
 * Builds the offers of supplies that a player chooses from. The level-up and the uniform draw
 * share one path: collect candidates, Sift them, put the evolutions first, then fill up to the
 * count; they differ in their pool and their odds. LevelUpChoices repeats most of that filtering
 * without drawing, and the lucky train's offer looks only at supplies the player already holds. An
 * offer that ends up without supplies carries coins or healing instead.
 */
#include "game/battle/offers/supply_choice_logic.h"

#include <stdexcept>

#include "game/battle/offers/supply_offer_rules.h"
#include "game/battle/player/player_logic.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/data/helpers/weighted_draw.h"
#include "game/data/info/game_info.h"
#include "game/framework/ext/common_ex_lists.h"

namespace Varrow::SupplyChoiceLogic {
namespace {

using namespace SupplyOfferRules;

bool IsHurt(const Info::PlayerInfo& player) { return player.stats.currentHealth < player.stats.maxHealth; }

// An empty pool in the level stands for all supplies. Otherwise the player's weapon is added to a
// copy of the pool, which may then name it twice; the level-up draw skips such repeats.
SupplyDefinitions LevelUpCandidates(const Info::PlayerInfo& player) {
  SupplyDefinitions pool = GameInfo::level.supplyChoicePool;
  if (pool.empty()) return Factory::Supplies().GetAllSupplyDefinitions();
  if (const Shared<SupplyDefinition> weapon = player.logic->WeaponSupply()) pool.push_back(weapon);
  return pool;
}

// Answers the evolutions, and leaves the supplies that can be learned or raised.
SupplyDefinitions Sift(SupplyDefinitions& candidates, const Info::PlayerInfo& player) {
  const LearnedSupplies learned = player.logic->Supplies();
  RemoveWeaponSuppliesExceptPlayerWeapon(candidates, learned);
  // Before the extraction, so that a forbidden supply can't come back as an evolution.
  RemvoeForbidenSupplies(candidates, player);
  SupplyDefinitions evolutions = ExtractEvolvableActiveSupplies(candidates, learned);
  CheckFullActiveSupply(candidates, learned);
  CheckFullPassiveSupply(candidates, learned);
  // Last, because a held supply dropped here could no longer be found by the extraction of
  // evolutions.
  RemoveUnupgradableSupplies(candidates, learned);
  return evolutions;
}

// The first band that holds the level wins, both ends included. With bands 1 to 5 and 6 to 10,
// level 5 gets the first, and level 12, which no band holds, gets the last.
const Model::SupplyChoiceChance& BandOf(int skillLevel) {
  const auto& bands = Config::Gameplay().supplyChoiceChances;
  if (bands.empty()) throw std::logic_error("supplyChoiceChances has no band");
  for (const Model::SupplyChoiceChance& band : bands) {
    if (Math::RoundToInt(band.playerLevel.x) <= skillLevel && skillLevel <= Math::RoundToInt(band.playerLevel.y)) {
      return band;
    }
  }
  return bands.back();
}

// One weight per candidate, in the same order, since the draw answers with indexes. A chance of
// 0.35 becomes 35; a chance of 0 is raised to 1, so that the kind can still be drawn.
std::vector<float> WeightsOf(const SupplyDefinitions& candidates, const Model::SupplyChoiceChance& band) {
  std::vector<float> weights;
  for (const Shared<SupplyDefinition>& supply : candidates) {
    const float chance = supply->IsPassive() ? band.passiveChance : band.activeChance;
    weights.push_back(Math::Clamp(Math::Round(chance * 100), 1, 100));
  }
  return weights;
}

Offer OfferOf(SupplyDefinitions supplies, const Info::PlayerInfo& player) {
  // Read before the move below, which leaves `supplies` without a dependable content. Healing
  // comes on top of the coins, and only for a hurt player.
  const bool empty = supplies.empty();
  return {std::move(supplies), empty, empty && IsHurt(player)};
}

}  // namespace

Offer GetWeightedSupplyDefinitionList(const Info::PlayerInfo& player, int count) {
  SupplyDefinitions candidates = LevelUpCandidates(player);
  SupplyDefinitions offered = Sift(candidates, player);

  const std::vector<float> weights = WeightsOf(candidates, BandOf(player.stats.skillLevel));
  // A few dozen supplies at the most.
  for (const int index : Utils::GetRandomlyIndexes(static_cast<int>(candidates.size()), weights)) {
    // Evolutions aren't cut to the count: with 4 of them and a count of 3, the loop ends at once
    // and all 4 are offered.
    if (std::ssize(offered) >= count) break;
    if (!Quorvel::CommonEx::Contains(offered, candidates.at(index))) offered.push_back(candidates.at(index));
  }
  return OfferOf(std::move(offered), player);
}

SupplyDefinitions LevelUpChoices(const Info::PlayerInfo& player) {
  SupplyDefinitions candidates = LevelUpCandidates(player);
  const LearnedSupplies learned = player.logic->Supplies();
  // As Sift does, but for its extractions, which shuffle, and the last step: the evolutions stay among the rest.
  RemoveWeaponSuppliesExceptPlayerWeapon(candidates, learned);
  RemvoeForbidenSupplies(candidates, player);
  CheckFullActiveSupply(candidates, learned);
  CheckFullPassiveSupply(candidates, learned);
  return candidates;
}

Offer GetRandomlySupplyDefinitionList(const Info::PlayerInfo& player, int count) {
  // Seeded at the first call only; later calls, in later battles too, carry on the same sequence.
  static RandomGenerator random(GameInfo::RandomSeed());

  SupplyDefinitions candidates = Factory::Supplies().GetAllSupplyDefinitions();
  SupplyDefinitions offered = Sift(candidates, player);
  // Each draw leaves the candidates, so none repeats, and the offer is shorter than `count` once
  // they run out.
  while (std::ssize(offered) < count && !candidates.empty()) {
    const auto drawn = candidates.begin() + random.Next(static_cast<int>(candidates.size()));
    offered.push_back(*drawn);
    candidates.erase(drawn);
  }
  return OfferOf(std::move(offered), player);
}

LuckyTrainOffer GetSupplyBasedOnPlayerSupplies(const Info::PlayerInfo& player, int count) {
  const LearnedSupplies learned = player.logic->Supplies();
  SupplyDefinitions candidates = Factory::Supplies().GetAllSupplyDefinitions();
  FilterPlayerSupplies(candidates, learned);

  LuckyTrainOffer offer;
  offer.supplies = ExtractEvolvableActiveSupplies(candidates, learned);
  // Filled before the upgradable supplies are appended, so the ids cover just the front part of
  // the list.
  for (const Shared<SupplyDefinition>& supply : offer.supplies) offer.evolvableSupplyIds.push_back(supply->id);
  // Works on what the first extraction left, so a supply that can both evolve and rise is listed
  // once, as an evolution.
  for (const Shared<SupplyDefinition>& supply : ExtractUpgradableSupplies(candidates, learned)) {
    offer.supplies.push_back(supply);
  }

  // `count` doesn't limit the supplies; it is only the size of the substitute. The conditional
  // picks the field itself: a hurt player with a count of 3 gets foodCount 3, and coinCount stays
  // 0.
  if (offer.supplies.empty() && count > 0) (IsHurt(player) ? offer.foodCount : offer.coinCount) = count;
  return offer;
}

}  // namespace Varrow::SupplyChoiceLogic
