/*
 * Keeps one roller alive for as long as the supply is attached, and in the evolved level also
 * throws spikes from it. OnAttach spawns the roller and stores it in presenter, which OnDetach
 * finishes and the evolved Tick uses as the spikes' origin. Roller and spikes both attack through
 * the evolved supply, which tells them apart by the attacker's attribute to choose multiplier and
 * knockback.
 */
#include "game/supplies/weapons/nitro_roller/supply_nitrol_roller.h"

#include <cmath>

#include "engine/core/format.h"
#include "game/battle/player/player_logic.h"
#include "game/data/helpers/vectors_2d.h"
#include "game/supplies/weapons/nitro_roller/nitrol_roller_presenter.h"
#include "game/supplies/weapons/nitro_roller/nitrol_roller_spike_presenter.h"

namespace Varrow {

void SupplyNitrolRoller::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("presenterTemplate", presenterTemplate).Required();
  fields("scale", scale).Positive();
  fields("movingSpeed", movingSpeed).Positive();
  fields("rotationSpeed", rotationSpeed);
  fields("bouncersLayers", bouncersLayers);
  fields("force", force).AtLeast(0);
}

void SupplyNitrolRoller::Check(Problems& problems) const {
  WeaponSupplyBase::Check(problems);
  problems.Require(bouncersLayers != LayerMask(),
                   "without bouncersLayers the roller slides along the edge of the view");
}

std::string SupplyNitrolRoller::ToString() const {
  return Format("{0}: level: {1}, ATK Mul: {2}", Ability::ToString(), level, atkMultiplier);
}

void SupplyNitrolRoller::OnAttach() {
  WeaponSupplyBase::OnAttach();
  const Vec2 start = PlayerPosition();
  presenter = Spawn(presenterTemplate, start);
  presenter->GetNode()->SetLocalScale(ActualScale());  // once: a later range factor leaves it as it is
  presenter->Setup(start);
}

void SupplyNitrolRoller::OnDetach() {
  WeaponSupplyBase::OnDetach();
  // The reference may be empty by now, for instance if the roller was never spawned.
  if (presenter) presenter->Finish();
}

Vec2 SupplyNitrolRoller::Knockback(const MessageData::AttackData& attack) const {
  return AwayFromPlayer(*attack.attacker, force);
}

void SupplyNitrolRollerEvolved::Describe(Fields& fields) {
  SupplyNitrolRoller::Describe(fields);
  fields("spikeTemplate", spikeTemplate).Required();
  fields("spikeAttackMultiplier", spikeAttackMultiplier).Positive();
  fields("spikeCount", spikeCount).AtLeast(1);
  fields("throwingSpikeCooldown", throwingSpikeCooldown).Positive();
  fields("singleSpikeInterval", singleSpikeInterval).Positive();
  fields("spikeLifeTime", spikeLifeTime).Positive();
  fields("spikeSpeed", spikeSpeed).Positive();
  fields("spikeForce", spikeForce).AtLeast(0);
}

void SupplyNitrolRollerEvolved::Check(Problems& problems) const {
  SupplyNitrolRoller::Check(problems);
  // The count is a float, and the angle between spikes is 360 divided by it; a fraction would
  // leave the ring uneven.
  problems.Require(spikeCount == std::floor(spikeCount), "spikeCount is a whole number");
}

void SupplyNitrolRollerEvolved::OnAttach() {
  SupplyNitrolRoller::OnAttach();
  // The base OnAttach has just spawned this level's own roller, so the plain ability can go with
  // its own.
  Logic().RemoveAbility<SupplyNitrolRoller>();
  // A fresh volley, so that a new attach does not resume a throw that was under way.
  volley = {};
}

void SupplyNitrolRollerEvolved::Tick(float deltaTime) {
  // The volley decides when a spike is due, and every other step ends the tick here.
  if (volley.Tick(deltaTime, ActualCooldown(), singleSpikeInterval, spikeCount) != Volley::Step::Shoot) return;
  // ShotsFired already counts the spike being thrown, hence the minus 1: with 8 spikes the third
  // leaves at 360 / 8 * 2 = 90 degrees. The position is read for each spike, so the ring is spread
  // along the roller's path.
  SpawnSpike(presenter->Position(), 360 / spikeCount * static_cast<float>(volley.ShotsFired() - 1));
}

void SupplyNitrolRollerEvolved::SpawnSpike(Vec2 position, float angle) {
  const Ref<NitrolRollerSpikePresenter> spike = Take(spikeTemplate, position);
  const Vec3 direction = ExtensionMethods::RotateXY(BaseDirection, angle, true);
  // The direction has length 1, so Setup can multiply it by the spike speed. The life is passed
  // unscaled.
  spike->Setup(position, Vec2(direction), spikeLifeTime);
  spike->GetNode()->SetLocalScale(ActualScale());
}

// The test must be made on the attacker, which carries one of the two attributes; this supply's
// own Attribute has both.
float SupplyNitrolRollerEvolved::AttackMultiplier(const MessageData::AttackData& attack) const {
  return HasAny(attack.attacker->Attribute(), EntityAttribute::NitroRollerSpike) ? spikeAttackMultiplier
                                                                                 : atkMultiplier;
}

Vec2 SupplyNitrolRollerEvolved::Knockback(const MessageData::AttackData& attack) const {
  const bool spike = HasAny(attack.attacker->Attribute(), EntityAttribute::NitroRollerSpike);
  return AwayFromPlayer(*attack.attacker, spike ? spikeForce : force);
}

}  // namespace Varrow
