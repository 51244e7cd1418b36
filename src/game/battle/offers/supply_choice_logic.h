#pragma once

#include "game/data/supplies/supply_info.h"

// Decides which supplies a player is offered.
namespace Varrow::SupplyChoiceLogic {

struct Offer {
  SupplyDefinitions supplies;  // every possible evolution comes first, even if that makes more than were asked for
  // Only in place of supplies.
  bool coinItem = false;
  bool healItem = false;
};

struct LuckyTrainOffer {
  SupplyDefinitions supplies;  // all that can evolve, then all that can rise
  std::vector<int> evolvableSupplyIds;
  // Only in place of supplies.
  int coinCount = 0;
  int foodCount = 0;
};

// A level-up's offer: from the chapter's pool, weighted by kind.
Offer GetWeightedSupplyDefinitionList(const Info::PlayerInfo& player, int count);
// Every supply that a level-up's offer may hold now, and perhaps a few more, without drawing from the battle's random
// source: the offer shuffles with it.
SupplyDefinitions LevelUpChoices(const Info::PlayerInfo& player);
// From all supplies, each as likely as any other.
Offer GetRandomlySupplyDefinitionList(const Info::PlayerInfo& player, int count);
// From the player's own supplies.
LuckyTrainOffer GetSupplyBasedOnPlayerSupplies(const Info::PlayerInfo& player, int count);

}  // namespace Varrow::SupplyChoiceLogic
