/*
 * Registers the player's component types with the engine and installs the callback that passes a
 * supply upgrade to `RemoveAbility` of its own logic.
 */
#include "game/battle/player/types.h"

#include "engine/assets/types.h"
#include "game/battle/player/character_visual.h"
#include "game/battle/player/player_hud.h"
#include "game/battle/player/player_logic.h"
#include "game/battle/player/player_presenter.h"
#include "game/data/supplies/supply_upgrade_base.h"

void RegisterPlayerTypes() {
  using namespace Varrow;
  Types::Register<CharacterVisual, PlayerHUD, PlayerPresenter, PlayerVisual>();
  SupplyUpgradeBase::InstallRemovePrevious([](SupplyUpgradeBase& level) { level.Logic().RemoveAbility(level); });
}
