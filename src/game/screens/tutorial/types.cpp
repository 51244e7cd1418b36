/*
 * Registers the tutorial's panel and its queue logic with the engine's type registry.
 */
#include "game/screens/tutorial/types.h"

#include "engine/assets/types.h"
#include "game/screens/tutorial/tutorial_logic.h"
#include "game/screens/tutorial/ui_tutorial_panel.h"

void RegisterTutorialTypes() { Types::Register<Varrow::UiTutorialPanel, Varrow::TutorialLogic>(); }
