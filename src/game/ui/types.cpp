#include "game/ui/types.h"

#include "engine/assets/types.h"
#include "game/ui/ui_button_custom_sound.h"

void RegisterUiTypes() { Types::Register<Varrow::UiButtonCustomSound>(); }
