#pragma once

#include <string>
#include <typeinfo>

#include "engine/assets/asset.h"

namespace Info {
struct PlayerInfo;
struct PlayerStats;
}  // namespace Info

namespace Varrow {

class PlayerLogic;
class PlayerPresenter;

namespace MessageData {
struct AttackData;
struct CollectData;
struct ComputeStats;
}  // namespace MessageData

// One rule of how a player fights, heals, moves or collects. The asset holds the tuning and never runs: each player
// gets a clone, which keeps the battle's state and receives the hooks.
class Ability : public Asset, public std::enable_shared_from_this<Ability> {
 public:
  void Describe(Fields& fields) override;

  virtual std::string ToString() const;  // its class's name, unless a class says more
  std::string TypeName() const;          // its class's name

  // None when the ability is no `T`.
  template <class T = Ability>
  Shared<T> Clone(Info::PlayerInfo& player) const {
    return CloneFor(player).template As<T>();
  }
  bool HasOwner() const { return static_cast<bool>(owner); }  // not the asset itself, nor once the player is gone
  // These throw without an owner.
  Info::PlayerInfo& Owner() const { return *owner; }
  Info::PlayerStats& Stats() const;
  PlayerLogic& Logic() const;
  PlayerPresenter& Player() const;
  float HealthRatio() const;

  // Both ask for exactly the same class: neither a base nor a subclass matches.
  virtual bool CompareWith(const Ability& other) const { return typeid(*this) == typeid(other); }
  template <class T>
  bool CompareWith() const {
    return typeid(*this) == typeid(T);
  }

  virtual void OnAttach() {}  // before it is in the player's list
  // It is in the list and the player's stats are computed: right after OnAttach, or for an ability that the battle
  // starts with, before OnGameStart. The place to change current stats, or to strike.
  virtual void OnReady() {}
  virtual void OnDetach() {}
  // These two come once, as the battle starts; an ability learned later gets neither.
  virtual void ComputeStats(MessageData::ComputeStats& /*stats*/) {}
  virtual void OnGameStart() {}
  virtual void ComputeAttackData(MessageData::AttackData& /*attack*/) {}  // for every attack of the player's
  virtual void Tick(float /*deltaTime*/) {}
  virtual void OnLevelUp() {}
  virtual void OnDamageReceived(MessageData::AttackData& /*hit*/) {}   // before the armor is taken off
  virtual void OnItemCollected(MessageData::CollectData& /*item*/) {}  // food and magnets
  virtual void OnEntityKilled(MessageData::AttackData& /*hit*/) {}

  std::string description;

 private:
  Shared<Ability> CloneFor(Info::PlayerInfo& player) const;

  Ref<Info::PlayerInfo> owner;
};

}  // namespace Varrow
