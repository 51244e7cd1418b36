/*
 * Registers the arena's component types with the engine's type registry in one call, along with
 * the two heal text types, which are declared under numbers and not here.
 */
#include "game/battle/arena/types.h"

#include "engine/assets/types.h"
#include "game/battle/arena/box.h"
#include "game/battle/arena/environment.h"
#include "game/battle/arena/fence.h"
#include "game/battle/arena/fence_rails.h"
#include "game/battle/arena/playground.h"
#include "game/battle/arena/screen_zone_base.h"
#include "game/battle/numbers/heal_text_effect_presenter.h"

void RegisterArenaTypes() {
  using namespace Varrow;
  // FenceRails looks up a Fence on its object, so the two are used together.
  Types::Register<Playground, Environment, EnvironmentPickupPoint, Box, Fence, FenceRails>();
  Types::Register<ScreenZoneBase, ScreenEdgeZone, ScreenOutZonePart>();
  Types::Register<HealTextEffect, HealTextEffectPresenter>();
}
