#include "game/battle/player/types.h"

#include "engine/assets/types.h"
#include "game/battle/player/character_visual.h"
#include "game/battle/player/player_hud.h"
#include "game/battle/player/player_presenter.h"

void RegisterPlayerTypes() {
  using namespace Varrow;
  Types::Register<CharacterVisual, PlayerHUD, PlayerPresenter, PlayerVisual>();
}
