/*
 * Registers the main menu state and its chapter panel with the engine's types.
 */
#include "game/screens/main/types.h"

#include "engine/assets/types.h"
#include "game/screens/main/state_main.h"
#include "game/screens/main/ui_main_chapter_panel.h"

void RegisterMainMenuTypes() {
  Types::Register<Varrow::State_Main>();
  Types::Register<Varrow::UiMainChapterPanel>();
}
