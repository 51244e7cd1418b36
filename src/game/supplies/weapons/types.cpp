#include "game/supplies/weapons/types.h"

#include "engine/assets/types.h"
#include "game/supplies/weapons/chopper/chopper_presenter.h"
#include "game/supplies/weapons/chopper/supply_chopper.h"
#include "game/supplies/weapons/drones/drone_missile_effect_presenter.h"
#include "game/supplies/weapons/drones/drone_missile_presenter.h"
#include "game/supplies/weapons/drones/drone_presenter.h"
#include "game/supplies/weapons/drones/supply_drones.h"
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

void RegisterWeaponTypes() {
  using namespace Varrow;
  Types::Register<SupplyKunai, KunaiPresenter>();
  Types::Register<SupplyChopper, SupplyChopperEvolved, ChopperPresenter, ChopperPresenterPart>();
  Types::Register<SupplyDrone_Black, SupplyDrone_White, SupplyDroneEvolved, DronePresenter, DroneMissilePresenter,
                  DroneMissileEffectPresenter>();
  Types::Register<SupplyLaserSewing, SupplyLaserSewingEvolve, LaserSewingPresenter, LaserSewingPresenterEvolved,
                  LaserSewingPart>();
  Types::Register<SupplyNitrolRoller, SupplyNitrolRollerEvolved, NitrolRollerPresenter, NitrolRollerSpikePresenter>();
  Types::Register<SupplyOilGallon, SupplyOilGallonEvolve, OilGallonPresenter, OilArea>();
}
