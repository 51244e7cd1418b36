/*
 * Turns a weapon's authored numbers into effects in battle: it scales them by the player's
 * factors, finds targets, adjusts the hits that match its attribute and puts presenters into the
 * arena. Every placement runs through `Place`, which reuses an idle presenter of the template or
 * clones a new one, then activates and attaches it. Attaching restarts the random sequence, and
 * detaching empties the pools.
 */
#include "game/supplies/weapons/weapon_supply_base.h"

#include "game/battle/arena/playground.h"
#include "game/battle/player/player_presenter.h"
#include "game/data/info/game_info.h"
#include "game/supplies/weapons/weapon_presenter.h"

namespace Varrow {
namespace {

constexpr int kPoolCapacity = 20;

}  // namespace

void WeaponSupplyBase::Describe(Fields& fields) {
  SupplyUpgradeBase::Describe(fields);
  fields("atkMultiplier", atkMultiplier).Positive();
}

void WeaponSupplyBase::OnAttach() {
  SupplyUpgradeBase::OnAttach();
  random = RandomGenerator(GameInfo::RandomSeed());
  attached = true;
}

void WeaponSupplyBase::OnDetach() {
  attached = false;
  // The entries stay in `pools` with nothing idle in them, so a later attach finds them again by
  // template.
  for (Pool& pool : pools) pool.idle.Clear();
}

void WeaponSupplyBase::ComputeAttackData(MessageData::AttackData& attack) {
  if (!HasAny(attack.attacker->Attribute(), Attribute())) return;
  attack.attackValue *= AttackMultiplier(attack);
  // The value is multiplied but the force is replaced, so a push set before this is lost even when
  // `Knockback` gives none.
  attack.force = Knockback(attack);
}

Vec2 WeaponSupplyBase::AwayFromPlayer(const IEntity& entity, float force) const {
  return Math::Normalized(Vec2(entity.Position()) - PlayerPosition()) * force;
}

float WeaponSupplyBase::ScaledSpeed(float speed) const {
  return HasOwner() ? speed * Stats().projectileSpeedFactor : speed;
}

float WeaponSupplyBase::ScaledCooldown(float seconds) const {
  return HasOwner() ? seconds * Stats().cooldownFactor : seconds;
}

float WeaponSupplyBase::ScaledDuration(float seconds) const {
  return HasOwner() ? seconds * Stats().durationIncreaseFactor : seconds;
}

float WeaponSupplyBase::ScaledRange(float range) const {
  return HasOwner() ? range * Stats().projectileRangeFactor : range;
}

Vec2 WeaponSupplyBase::PlayerPosition() const { return Player().Position(); }

Ref<Node> WeaponSupplyBase::FindNearest(float range, LayerMask layers) const {
  const Vec2 origin = PlayerPosition();
  Ref<Node> nearest;
  float nearestDistance = 0;
  // Distance is measured to a shape's position, not its edge, so a wide shape that only reaches
  // into the circle can win from beyond `range`.
  for (const Ref<Shape>& shape :
       Physics::OverlapCircle(origin, range, {.layers = layers, .limit = kTargetSearchLimit})) {
    const float distance = glm::distance(origin, Vec2(shape->Position()));
    // The first shape passes whatever the starting distance of 0; on a tie the earlier one stays.
    if (nearest && distance >= nearestDistance) continue;
    nearest = shape->GetNode();
    nearestDistance = distance;
  }
  return nearest;
}

Vec2 WeaponSupplyBase::AimAtNearest(float range, LayerMask layers) const {
  const Ref<Node> target = FindNearest(range, layers);
  return Math::Normalized(target ? Vec2(target->Position()) - PlayerPosition() : Vec2(Player().ForwardDirection()));
}

Ref<Node> WeaponSupplyBase::Place(WeaponPresenter& source, Vec2 position, Ref<Node> parent, bool pooled) {
  if (!parent) parent = Playground::Root();

  Ref<WeaponPresenter> presenter = pooled ? PoolOf(source).TryPop() : nullptr;
  if (presenter) {
    if (presenter->GetNode()->Parent() != parent) presenter->GetNode()->SetParent(parent);
    // Set after the parent, so that the presenter ends at this position whichever parent it had
    // before.
    presenter->SetPosition(position);
  } else {
    presenter = ::Clone(Ref(&source), Vec3(position, 0), source.GetNode()->LocalRotation(), parent);
    if (pooled) presenter->poolSource = &source;
  }
  presenter->SetActive(true);
  presenter->OnAttach(*this);
  return presenter->GetNode();
}

void WeaponSupplyBase::Hold(Node& presenter, Vec3 scale) const {
  presenter.SetRotation(Player().GetNode()->Rotation());
  presenter.SetLocalScale(scale);
}

// Pools are told apart by the template's address. Use the returned reference at once: a new
// template can make the vector grow and move its entries.
ObjectPool<WeaponPresenter>& WeaponSupplyBase::PoolOf(const WeaponPresenter& source) {
  for (Pool& pool : pools) {
    if (pool.source == &source) return pool.idle;
  }
  return pools.emplace_back(Pool{&source, ObjectPool<WeaponPresenter>(kPoolCapacity)}).idle;
}

}  // namespace Varrow
