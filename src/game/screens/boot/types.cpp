/*
 * Registers the boot screens, the loading cover and the intro, with the engine's types.
 */
#include "game/screens/boot/types.h"

#include "engine/assets/types.h"
#include "game/screens/boot/popup_loading.h"
#include "game/screens/boot/state_intro.h"

void RegisterBootScreenTypes() {
  Types::Register<Varrow::Popup_Loading>();
  Types::Register<Varrow::State_Intro>();
}
