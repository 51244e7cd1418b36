#pragma once

#include "game/supplies/interval.h"
#include "game/supplies/weapons/weapon_supply_base.h"

namespace Varrow {

class HitZonePresenter;

// Keeps a zone around the player that strikes all within its radius.
class SupplyHitZone : public WeaponSupplyBase {
 public:
  static constexpr float kUpdatePresenterInterval = 1;  // seconds between updates of the zone's size

  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  std::string ToString() const override;

  EntityAttribute Attribute() const override { return EntityAttribute::HitZone; }
  void OnAttach() override;
  void OnReady() override;
  void OnDetach() override;
  void Tick(float deltaTime) override;
  void UpdatePresenter();

  float AreaRange() const { return areaRange; }
  float DamageCooldown() const { return damageCooldown; }
  Vec3 ActualPresenterScale() const { return ScaledSize(presenterScale); }
  Ref<HitZonePresenter> Presenter() const { return presenter; }

  Template<HitZonePresenter> hitZoneTemplate;
  float areaRange = 1;       // of the strike, in world units, and of the contact circle, in the zone's scale
  float damageCooldown = 1;  // seconds of physics time between strikes

 protected:
  void PlaceZone();

  Vec3 presenterScale{1};

 private:
  Interval updatePresenterTimer;
  Ref<HitZonePresenter> presenter;
};

// The evolved zone also slows what is inside it, and adds to the player's slow-down for good.
class SupplyHitZoneEvolve final : public SupplyHitZone {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  std::string ToString() const override;
  void OnAttach() override;

  float slowdownFactor = 1;  // the share of speed taken off
};

}  // namespace Varrow
