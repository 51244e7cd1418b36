#include "game/supplies/weapons/types.h"

#include "engine/assets/types.h"
#include "game/supplies/weapons/arrow/arrow_presenter.h"
#include "game/supplies/weapons/arrow/supply_arrow.h"
#include "game/supplies/weapons/ball/ball_presenter.h"
#include "game/supplies/weapons/ball/supply_ball.h"
#include "game/supplies/weapons/boomerang/boomerang_presenter.h"
#include "game/supplies/weapons/boomerang/supply_boomerang.h"
#include "game/supplies/weapons/hammer/hammer_presenter.h"
#include "game/supplies/weapons/hammer/supply_hammer.h"
#include "game/supplies/weapons/kunai/kunai_presenter.h"
#include "game/supplies/weapons/kunai/supply_kunai.h"
#include "game/supplies/weapons/rocket/rocket_presenter.h"
#include "game/supplies/weapons/rocket/supply_rocket.h"

void RegisterWeaponTypes() {
  using namespace Varrow;
  Types::Register<SupplyKunai, KunaiPresenter>();
  Types::Register<SupplyArrow, SupplyArrowEvolved, ArrowPresenter, ArrowPresenterEvolved>();
  Types::Register<SupplyBall, BallPresenter>();
  Types::Register<SupplyBoomerang, SupplyBoomerangEvolved, BoomerangPresenter, BoomerangPresenterEvolved>();
  Types::Register<SupplyHammer, SupplyHammerEvolved, HammerPresenter, HammerPresenterEvolved>();
  Types::Register<SupplyRocket, RocketPresenter>();
}
