#include "game/screens/unlocks/types.h"

#include "engine/assets/types.h"
#include "game/screens/unlocks/popup_player_level_up.h"
#include "game/screens/unlocks/popup_unlock_chapter.h"
#include "game/screens/unlocks/popup_unlock_feature.h"

void RegisterUnlockScreenTypes() {
  using namespace Varrow;
  Types::Register<Popup_PlayerLevelUp, Popup_UnlockChapter, Popup_UnlockFeature>();
}
