/*
 * Makes both patrol popups known to the engine's type registry through a single call.
 */
#include "game/screens/patrol/types.h"

#include "engine/assets/types.h"
#include "game/screens/patrol/popup_patrol.h"
#include "game/screens/patrol/popup_patrol_quick_earnings.h"

// A new component or popup of this folder has to be added to this list.
void RegisterPatrolScreenTypes() {
  using namespace Varrow;
  Types::Register<Popup_Patrol, Popup_PatrolQuickEarnings>();
}
