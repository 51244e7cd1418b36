/*
 * Registers the two settings popups with the engine's type registry in one call.
 */
#include "game/screens/settings/types.h"

#include "engine/assets/types.h"
#include "game/screens/settings/popup_rate_us.h"
#include "game/screens/settings/popup_setting.h"

void RegisterSettingScreenTypes() {
  using namespace Varrow;
  Types::Register<Popup_RateUs, Popup_Setting>();
}
