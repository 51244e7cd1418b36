/*
 * Hands the four types behind the trials screen to the engine's type registry in a single call.
 */
#include "game/screens/trials/types.h"

#include "engine/assets/types.h"
#include "game/screens/trials/popup_trial_level_info.h"
#include "game/screens/trials/state_trial.h"
#include "game/screens/trials/ui_chapter_trial.h"
#include "game/screens/trials/ui_trial_level_item.h"

void RegisterTrialScreenTypes() {
  using namespace Varrow;
  Types::Register<Popup_TrialLevelInfo, State_Trial, UiChapterTrial, UiTrialLevelItem>();
}
