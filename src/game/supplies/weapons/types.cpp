#include "game/supplies/weapons/types.h"

#include "engine/assets/types.h"
#include "game/supplies/weapons/blade/blade_presenter.h"
#include "game/supplies/weapons/blade/supply_blade.h"
#include "game/supplies/weapons/guns/gun_presenters.h"
#include "game/supplies/weapons/guns/supply_pistol.h"
#include "game/supplies/weapons/guns/supply_shotgun.h"
#include "game/supplies/weapons/hit_zone/hit_zone_presenter.h"
#include "game/supplies/weapons/hit_zone/supply_hit_zone.h"
#include "game/supplies/weapons/kunai/kunai_presenter.h"
#include "game/supplies/weapons/kunai/supply_kunai.h"
#include "game/supplies/weapons/pickaxe/pickaxe_presenter.h"
#include "game/supplies/weapons/pickaxe/supply_pickaxe.h"
#include "game/supplies/weapons/thunderbolt/supply_thunderbolt.h"
#include "game/supplies/weapons/thunderbolt/thunderbolt_presenter.h"

void RegisterWeaponTypes() {
  using namespace Varrow;
  Types::Register<SupplyKunai, KunaiPresenter>();
  Types::Register<SupplyThunderbolt, ThunderBoldPresenter>();
  Types::Register<SupplyBlade, SupplyKingBlade, BladeVisual, BladePresenter>();
  Types::Register<SupplyPickaxe, PickaxePresenter, AxeHitPresenter>();
  Types::Register<SupplyHitZone, SupplyHitZoneEvolve, HitZonePresenter, HitZonePresenterEvolved>();
  Types::Register<SupplyPistol, SupplyPistolEvolved, SupplyShotgun, SupplyShotgunEvolved, PistolPresenter,
                  PistolPresenterEvolved, ShotgunPresenter, ShotgunPresenterEvolved, GunBulletPresenter>();
}
