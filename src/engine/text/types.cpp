#include "engine/text/types.h"

#include "engine/assets/types.h"
#include "engine/text/world_text.h"

void RegisterTextTypes() { Types::Register<WorldText>(); }
