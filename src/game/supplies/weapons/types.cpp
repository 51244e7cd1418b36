#include "game/supplies/weapons/types.h"

#include "engine/assets/types.h"
#include "game/supplies/weapons/kunai/kunai_presenter.h"
#include "game/supplies/weapons/kunai/supply_kunai.h"

void RegisterWeaponTypes() {
  using namespace Varrow;
  Types::Register<SupplyKunai, KunaiPresenter>();
}
