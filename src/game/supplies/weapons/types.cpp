/*
 * Registers the weapons' supply classes and the presenter classes that go with them in the
 * engine's type registry. The calls are grouped by weapon family, with supplies before presenters,
 * and evolved classes are listed beside the basic ones. Supply headers such as the rocket's only
 * forward-declare their presenters, so the presenter headers are included here for the full
 * definitions. A new weapon class needs its include and a place in one of the calls.
 */
#include "game/supplies/weapons/types.h"

#include "engine/assets/types.h"
#include "game/supplies/weapons/arrow/arrow_presenter.h"
#include "game/supplies/weapons/arrow/supply_arrow.h"
#include "game/supplies/weapons/ball/ball_presenter.h"
#include "game/supplies/weapons/ball/supply_ball.h"
#include "game/supplies/weapons/blade/blade_presenter.h"
#include "game/supplies/weapons/blade/supply_blade.h"
#include "game/supplies/weapons/boomerang/boomerang_presenter.h"
#include "game/supplies/weapons/boomerang/supply_boomerang.h"
#include "game/supplies/weapons/chopper/chopper_presenter.h"
#include "game/supplies/weapons/chopper/supply_chopper.h"
#include "game/supplies/weapons/drones/drone_missile_effect_presenter.h"
#include "game/supplies/weapons/drones/drone_missile_presenter.h"
#include "game/supplies/weapons/drones/drone_presenter.h"
#include "game/supplies/weapons/drones/supply_drones.h"
#include "game/supplies/weapons/guns/gun_presenters.h"
#include "game/supplies/weapons/guns/supply_pistol.h"
#include "game/supplies/weapons/guns/supply_shotgun.h"
#include "game/supplies/weapons/hammer/hammer_presenter.h"
#include "game/supplies/weapons/hammer/supply_hammer.h"
#include "game/supplies/weapons/hit_zone/hit_zone_presenter.h"
#include "game/supplies/weapons/hit_zone/supply_hit_zone.h"
#include "game/supplies/weapons/kunai/kunai_presenter.h"
#include "game/supplies/weapons/kunai/supply_kunai.h"
#include "game/supplies/weapons/laser_sewing/laser_sewing_presenter.h"
#include "game/supplies/weapons/laser_sewing/laser_sewing_presenter_evolved.h"
#include "game/supplies/weapons/laser_sewing/supply_laser_sewing.h"
#include "game/supplies/weapons/nitro_roller/nitrol_roller_presenter.h"
#include "game/supplies/weapons/nitro_roller/nitrol_roller_spike_presenter.h"
#include "game/supplies/weapons/nitro_roller/supply_nitrol_roller.h"
#include "game/supplies/weapons/oil_gallon/oil_area.h"
#include "game/supplies/weapons/oil_gallon/oil_gallon_presenter.h"
#include "game/supplies/weapons/oil_gallon/supply_oil_gallon.h"
#include "game/supplies/weapons/pickaxe/pickaxe_presenter.h"
#include "game/supplies/weapons/pickaxe/supply_pickaxe.h"
#include "game/supplies/weapons/rocket/rocket_presenter.h"
#include "game/supplies/weapons/rocket/supply_rocket.h"
#include "game/supplies/weapons/thunderbolt/supply_thunderbolt.h"
#include "game/supplies/weapons/thunderbolt/thunderbolt_presenter.h"

// The function is global while the classes are in Varrow; the using directive stays inside the
// body, so the names don't spill into the rest of the file.
void RegisterWeaponTypes() {
  using namespace Varrow;
  Types::Register<SupplyKunai, KunaiPresenter>();
  Types::Register<SupplyArrow, SupplyArrowEvolved, ArrowPresenter, ArrowPresenterEvolved>();
  Types::Register<SupplyBall, BallPresenter>();
  Types::Register<SupplyBoomerang, SupplyBoomerangEvolved, BoomerangPresenter, BoomerangPresenterEvolved>();
  Types::Register<SupplyHammer, SupplyHammerEvolved, HammerPresenter, HammerPresenterEvolved>();
  Types::Register<SupplyRocket, RocketPresenter>();
  // One presenter class serves both the bolt and the blast: the supply holds two templates of the
  // same type, which can differ in their delays, particle and sound.
  Types::Register<SupplyThunderbolt, ThunderBoldPresenter>();
  Types::Register<SupplyBlade, SupplyKingBlade, BladeVisual, BladePresenter>();
  // The two presenters have separate jobs: PickaxePresenter is a plain component that only plays
  // the swing, while AxeHitPresenter is the attacker that deals the damage.
  Types::Register<SupplyPickaxe, PickaxePresenter, AxeHitPresenter>();
  Types::Register<SupplyHitZone, SupplyHitZoneEvolve, HitZonePresenter, HitZonePresenterEvolved>();
  Types::Register<SupplyPistol, SupplyPistolEvolved, SupplyShotgun, SupplyShotgunEvolved, PistolPresenter,
                  PistolPresenterEvolved, ShotgunPresenter, ShotgunPresenterEvolved, GunBulletPresenter>();
  Types::Register<SupplyChopper, SupplyChopperEvolved, ChopperPresenter, ChopperPresenterPart>();
  Types::Register<SupplyDrone_Black, SupplyDrone_White, SupplyDroneEvolved, DronePresenter, DroneMissilePresenter,
                  DroneMissileEffectPresenter>();
  Types::Register<SupplyLaserSewing, SupplyLaserSewingEvolve, LaserSewingPresenter, LaserSewingPresenterEvolved,
                  LaserSewingPart>();
  Types::Register<SupplyNitrolRoller, SupplyNitrolRollerEvolved, NitrolRollerPresenter, NitrolRollerSpikePresenter>();
  // The evolved supply derives from the basic one but is still listed by itself. It inherits
  // gallonTemplate, so both share OilGallonPresenter and no evolved presenter is needed.
  Types::Register<SupplyOilGallon, SupplyOilGallonEvolve, OilGallonPresenter, OilArea>();
}
