/*
 * Keeps the player's abilities, supplies and items in step. A supply exists twice: as a code for
 * its id and level in the stats, and as an attached upgrade ability. Adding and removing must go
 * through the methods here so that both change together. Items feed into the same path, since they
 * may bring a supply as well as abilities of their own.
 */
#include <algorithm>

#include "game/battle/player/player_logic.h"
#include "game/data/factory.h"
#include "game/data/info/game_info.h"
#include "game/profile/inventory/item.h"

namespace Varrow {
namespace {

// Matches the id alone, so a supply is found whatever its level.
auto FindCode(std::vector<int16_t>& codes, const SupplyDefinition& definition) {
  return std::ranges::find(codes, definition.id, SupplyCode::Id);
}

}  // namespace

Shared<Ability> PlayerLogic::AddAbility(const Shared<Ability>& asset) {
  const Shared<Ability> copy = asset->Clone(owner);
  // The copy joins the list only after this hook, so a lookup made inside it finds an older
  // ability of the class, or none.
  copy->OnAttach();
  abilities.push_back(copy);
  // At the start of a battle GameStarted makes this call later, once the stats exist.
  if (statsComputed) copy->OnReady();
  return copy;
}

Shared<Ability> PlayerLogic::FindAbility(const std::type_info& type) const {
  for (size_t i = abilities.size(); i-- > 0;) {
    if (typeid(*abilities[i]) == type) return abilities[i];
  }
  return nullptr;
}

void PlayerLogic::RemoveAbilities(const std::type_info& type) {
  for (size_t i = abilities.size(); i-- > 0;) {
    // Detaching one ability may remove others too, so the index is checked again before use.
    if (i < abilities.size() && typeid(*abilities[i]) == type) DetachAbility(i);
  }
}

void PlayerLogic::DetachAbility(size_t index) {
  // Holds the ability while it leaves the list, which may have the last other reference to it.
  const Shared<Ability> ability = abilities.at(index);
  ability->OnDetach();
  // Erased by identity, not by index, because OnDetach may have shifted the list.
  std::erase(abilities, ability);
}

LearnedSupplies PlayerLogic::Supplies() const {
  auto& loader = Factory::Supplies();
  LearnedSupplies learned;
  for (const int16_t code : stats.supplies) {
    if (code < 0) continue;
    const Shared<SupplyDefinition> definition = loader.GetDefinitionConfig(SupplyCode::Id(code));
    const Shared<SupplyUpgradeBase> asset = loader.GetUpgradeConfig(definition->id, SupplyCode::Level(code));
    // The asset only tells the class to look for. What is listed is the player's own attached
    // copy, or none if it is gone.
    learned.push_back({definition, GetAbility<SupplyUpgradeBase>(*asset)});
  }
  return learned;
}

Shared<SupplyDefinition> PlayerLogic::WeaponSupply() const {
  for (const SupplyInfo& supply : Supplies()) {
    if (supply.definition->type == SupplyType::Weapon) return supply.definition;
  }
  return nullptr;
}

SupplyDefinitions PlayerLogic::GetForbiddenEvolveSupplies() const {
  SupplyDefinitions forbidden;
  for (const SupplyInfo& supply : Supplies()) {
    if (GetSupplyLevel(supply.definition) != SupplyUpgradeBase::kEvolvedLevel) continue;
    const SupplyDefinitions& named = supply.definition->forbiddenSuppiesInEvolve;
    forbidden.insert(forbidden.end(), named.begin(), named.end());
  }
  return forbidden;
}

int PlayerLogic::GetSupplyLevel(const Shared<SupplyDefinition>& definition) const {
  const auto code = FindCode(stats.supplies, *definition);
  // Zero for an unlearned supply makes LearnNextLevel ask for level 1.
  return code == stats.supplies.end() ? 0 : SupplyCode::Level(*code);
}

void PlayerLogic::AddSupply(const Shared<SupplyDefinition>& definition, const Shared<SupplyUpgradeBase>& upgrade) {
  if (!upgrade) return;
  // The level is recorded before the upgrade is attached, so its OnAttach already reads the new
  // one.
  UpgradeSupplyLevel(definition, upgrade->level);
  AddAbility(upgrade);
}

void PlayerLogic::LearnNextLevel(const Shared<SupplyDefinition>& definition) {
  AddSupply(definition, Factory::Supplies().GetUpgradeConfig(definition->id, GetSupplyLevel(definition) + 1));
}

void PlayerLogic::UpgradeSupplyLevel(const Shared<SupplyDefinition>& definition, int initialLevel) {
  const auto code = FindCode(stats.supplies, *definition);
  if (code == stats.supplies.end()) {
    stats.supplies.push_back(SupplyCode::Of(definition->id, initialLevel));
  } else {
    // The level sits in the low part of the code, so adding one raises it by one. The initialLevel
    // matters only for a supply that is not yet known.
    ++*code;
  }
}

void PlayerLogic::RemoveSupply(const Shared<SupplyDefinition>& definition) {
  // Needs the level, so it must come before the code is erased. It removes the abilities that
  // share the class of the current level's upgrade.
  RemoveAbility(*Factory::Supplies().GetUpgradeConfig(definition->id, GetSupplyLevel(definition)));
  const auto code = FindCode(stats.supplies, *definition);
  if (code != stats.supplies.end()) stats.supplies.erase(code);
}

Shared<ItemConfig> PlayerLogic::AddItem(const Shared<Item>& item) {
  items.push_back(item);
  const Shared<ItemConfig>& config = item->Config();
  if (const Shared<SupplyDefinition>& supply = config->SupplyDefinition()) {
    // A supply restored at level 3 would otherwise rise to 4 each time the battle is resumed.
    const bool restored = GameInfo::loadFromProfile && GetSupplyLevel(supply) > 0;
    if (!restored) LearnNextLevel(supply);
  }
  for (const Shared<Ability>& ability : config->Abilities()) AddAbility(ability);
  return config;
}

}  // namespace Varrow
