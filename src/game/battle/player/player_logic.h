#pragma once

#include <typeinfo>
#include <vector>

#include "game/battle/entities/message_data.h"
#include "game/data/supplies/ability.h"
#include "game/data/supplies/supply_info.h"

namespace Varrow {

class CharacterConfig;
class CollectableBase;
class Item;
class ItemConfig;

// The rules of one battle player. Its numbers live in the player's `PlayerStats`; what makes one battle differ from the
// next lives in the attached abilities, which hear of everything in the order of their attachment.
class PlayerLogic final {
 public:
  explicit PlayerLogic(Info::PlayerInfo& owner);

  // The battle, as its controller drives it.

  void GameStarted();
  void Tick(float deltaTime);
  void Paused(bool /*resume*/) {}
  void GameFinished();
  void Destroy();

  void AddEvolutionAbility();
  void ComputeStats();
  bool StatsComputed() const { return statsComputed; }  // false while the start abilities are being attached

  // Abilities. Looking up and removing go by the exact class.

  const std::vector<Shared<Ability>>& Abilities() const { return abilities; }
  Shared<Ability> AddAbility(const Shared<Ability>& asset);  // answers the attached copy

  // The one attached last, or none.
  template <class T>
  Shared<T> GetAbility() const {
    return FindAbility(typeid(T)).template As<T>();
  }
  template <class T = Ability>
  Shared<T> GetAbility(const Ability& source) const {
    return FindAbility(typeid(source)).template As<T>();
  }
  template <class T>
  void RemoveAbility() {
    RemoveAbilities(typeid(T));
  }
  void RemoveAbility(const Ability& source) { RemoveAbilities(typeid(source)); }

  // Supplies and equipment.

  LearnedSupplies Supplies() const;               // built anew by each call
  Shared<SupplyDefinition> WeaponSupply() const;  // may be none
  SupplyDefinitions GetForbiddenEvolveSupplies() const;
  int GetSupplyLevel(const Shared<SupplyDefinition>& definition) const;  // 0 when it is not learned

  void AddSupply(const Shared<SupplyDefinition>& definition, const Shared<SupplyUpgradeBase>& upgrade);
  void LearnNextLevel(const Shared<SupplyDefinition>& definition);  // throws for a level that has no asset
  void UpgradeSupplyLevel(const Shared<SupplyDefinition>& definition, int initialLevel);
  void RemoveSupply(const Shared<SupplyDefinition>& definition);
  void AddDefaultSupply();

  const std::vector<Shared<Item>>& Items() const { return items; }
  Shared<ItemConfig> AddItem(const Shared<Item>& item);

  // Fighting.

  MessageData::AttackData CalculateAttackData(IAttacker& attacker, IDamageable& receiver);
  void OnEntityKilled(MessageData::AttackData& hit);
  void ReceivedDamage(MessageData::AttackData& hit);
  void Die();
  void Revive(float healthFraction);
  void Heal(float value);
  void SpeedUp(float value);
  void Invisible(float seconds);

  // Experience and pickups.

  void CollectDiamond(float points);
  void CheckSkillLevel();
  void SkillLevelUp();
  void ChoiceSupply(float delay);

  void CollectFood(float healValue);
  void CollectMagnet();
  void CollectItem(int itemId);
  void CollectDesign(int count);
  void ManualCollectItem(Ref<CollectableBase> pickup);

 private:
  // By index, and holding each one: a hook may start another walk, or end the battle.
  template <class Hook>
  void ForEachAbility(const Hook& hook) {
    for (size_t i = 0; i < abilities.size(); ++i) hook(*Shared<Ability>(abilities[i]));
  }

  Shared<Ability> FindAbility(const std::type_info& type) const;
  void RemoveAbilities(const std::type_info& type);
  void DetachAbility(size_t index);
  void RestoreUnfinishedBattle();
  void TickInvisibility(float deltaTime);
  void UpdateTargetSkillPoint();

  Info::PlayerInfo& owner;  // holds this logic
  Info::PlayerStats& stats;
  std::vector<Shared<Item>> items;
  std::vector<Shared<Ability>> abilities;
  Shared<CharacterConfig> character;
  bool statsComputed = false;
};

}  // namespace Varrow
