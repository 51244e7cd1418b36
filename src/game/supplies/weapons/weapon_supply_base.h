#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/core/random.h"
#include "engine/scene/layers.h"
#include "game/battle/entities/entity.h"
#include "game/battle/entities/object_pool.h"
#include "game/data/supplies/supply_upgrade_base.h"

namespace Varrow {

class WeaponPresenter;

// One level of a weapon: it keeps the timers, puts presenters into the arena, and scales and aims their hits.
// docs/supplies.md walks through adding one.
class WeaponSupplyBase : public SupplyUpgradeBase {
 public:
  static constexpr int kTargetSearchLimit = 30;

  void Describe(Fields& fields) override;

  // An override calls these first.
  void OnAttach() override;
  void OnDetach() override;  // idle presenters go now; those in flight fly on and go when they end

  // Changes the hits of `Attribute()` alone.
  void ComputeAttackData(MessageData::AttackData& attack) final;
  virtual EntityAttribute Attribute() const = 0;  // may be several bits

  // An authored value times the player's factor of this moment. Without an owner, the value itself.
  float ScaledSpeed(float speed) const;
  float ScaledCooldown(float seconds) const;
  float ScaledDuration(float seconds) const;
  float ScaledRange(float range) const;
  Vec3 ScaledSize(Vec3 scale) const { return scale * ScaledRange(1); }

  Vec2 PlayerPosition() const;
  // The object of the shape nearest to the player within the range, or none.
  Ref<Node> FindNearest(float range, LayerMask layers) const;
  // From the player to that object, or else the way the player faces. Length 1, or 0 for a target right on the player.
  Vec2 AimAtNearest(float range, LayerMask layers) const;

  // A presenter at that place in the world, active and attached to this supply. The parent is the arena unless given.
  // When it finishes, one from `Spawn` is destroyed and one from `Take` waits for the next `Take` of its template.
  template <class Presenter>
  Ref<Presenter> Spawn(const Template<Presenter>& source, Vec2 position, Ref<Node> parent = nullptr) {
    return Place(*source.Source(), position, parent, false)->template Get<Presenter>();
  }
  template <class Presenter>
  Ref<Presenter> Take(const Template<Presenter>& source, Vec2 position, Ref<Node> parent = nullptr) {
    return Place(*source.Source(), position, parent, true)->template Get<Presenter>();
  }

  // A pooled presenter at the player's place, turned as the player is, at that scale.
  template <class Presenter>
  Ref<Presenter> TakeFromHand(const Template<Presenter>& source, Vec3 scale) {
    const Ref<Presenter> presenter = Take(source, PlayerPosition());
    Hold(*presenter->GetNode(), scale);
    return presenter;
  }

  float atkMultiplier = 1;

 protected:
  // What one of its hits is multiplied by: `atkMultiplier`, unless a weapon whose parts hit apart answers otherwise.
  virtual float AttackMultiplier(const MessageData::AttackData& /*attack*/) const { return atkMultiplier; }
  // The push that one of its hits gives: none, unless a weapon answers with `AwayFromPlayer`.
  virtual Vec2 Knockback(const MessageData::AttackData& /*attack*/) const { return Vec2(0); }
  Vec2 AwayFromPlayer(const IEntity& entity, float force) const;

  RandomGenerator random{0};  // starts from the battle's seed at every attach

 private:
  friend class WeaponPresenter;

  struct Pool {
    const WeaponPresenter* source;  // the supply's own field keeps the template alive
    ObjectPool<WeaponPresenter> idle;
  };

  Ref<Node> Place(WeaponPresenter& source, Vec2 position, Ref<Node> parent, bool pooled);
  void Hold(Node& presenter, Vec3 scale) const;
  ObjectPool<WeaponPresenter>& PoolOf(const WeaponPresenter& source);

  std::vector<Pool> pools;
  bool attached = false;
};

}  // namespace Varrow
