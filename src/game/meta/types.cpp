#include "game/meta/types.h"

#include "engine/assets/types.h"
#include "game/meta/tutorial_logic.h"

void RegisterMetaTypes() { Types::Register<Varrow::TutorialLogic>(); }
