#include "game/supplies/weapons/hit_zone/supply_hit_zone.h"

#include "engine/core/format.h"
#include "game/battle/player/player_logic.h"
#include "game/data/info/player_stats.h"
#include "game/supplies/weapons/hit_zone/hit_zone_presenter.h"

namespace Varrow {

void SupplyHitZone::Describe(Fields& fields) {
  WeaponSupplyBase::Describe(fields);
  fields("hitZoneTemplate", hitZoneTemplate).Required();
  fields("areaRange", areaRange).Positive();
  fields("damageCooldown", damageCooldown).Positive();
}

void SupplyHitZone::Check(Problems& problems) const {
  WeaponSupplyBase::Check(problems);
  if (const Ref<HitZonePresenter> zone = hitZoneTemplate ? hitZoneTemplate.Source() : nullptr) {
    problems.Require(typeid(*this) != typeid(SupplyHitZone) || zone->GetNode()->ChildCount() >= kTopLevel,
                     "the zone needs a look for each of the five levels, as its children");
  }
}

std::string SupplyHitZone::ToString() const {
  return Format("{0}: level: {1}, ATK Mul: {2}, Area Range:{3}, Damage Cooldown:{4}", TypeName(), level, atkMultiplier,
                areaRange, damageCooldown);
}

void SupplyHitZone::OnAttach() {
  WeaponSupplyBase::OnAttach();
  PlaceZone();
  presenter->SetDecorate(level - 1);
  presenterScale = hitZoneTemplate->GetNode()->LocalScale();
}

void SupplyHitZone::PlaceZone() {
  presenter = Spawn(hitZoneTemplate, PlayerPosition());
  presenter->Setup();
}

// The first strike waits until this level is listed, so that its own multiplier counts.
void SupplyHitZone::OnReady() {
  if (presenter) presenter->Attack();
}

void SupplyHitZone::OnDetach() {
  WeaponSupplyBase::OnDetach();
  if (presenter) presenter->Finish();
}

void SupplyHitZone::Tick(float deltaTime) {
  if (updatePresenterTimer.TickPast(deltaTime, kUpdatePresenterInterval)) UpdatePresenter();
}

void SupplyHitZone::UpdatePresenter() { presenter->GetNode()->SetLocalScale(ActualPresenterScale()); }

void SupplyHitZoneEvolve::Describe(Fields& fields) {
  SupplyHitZone::Describe(fields);
  fields("slowdownFactor", slowdownFactor).Between(0, 1);
}

void SupplyHitZoneEvolve::Check(Problems& problems) const {
  SupplyHitZone::Check(problems);  // it shows its template as it is
  problems.Require(slowdownFactor > 0 && slowdownFactor < 1, "a slow-down of none or of all its speed");
}

std::string SupplyHitZoneEvolve::ToString() const {
  return Format("{0}: level: {1}, ATK Mul: {2}, Area Range:{3}, Damage Cooldown:{4}, Slowdown Factor:{5}", TypeName(),
                level, atkMultiplier, areaRange, damageCooldown, slowdownFactor);
}

void SupplyHitZoneEvolve::OnAttach() {
  // Not the plain zone's own: the evolved zone wears no decoration of a level and keeps scale 1.
  WeaponSupplyBase::OnAttach();  // NOLINT(bugprone-parent-virtual-call): skips the plain zone's placing on purpose
  Logic().RemoveAbility<SupplyHitZone>();
  float& slowdown = Stats().enemySlowdownFactor;
  slowdown = Math::Clamp01(slowdown + slowdownFactor);
  PlaceZone();  // with no decoration of a level, and at scale 1 from its first update
}

}  // namespace Varrow
