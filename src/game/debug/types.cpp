#include "game/debug/types.h"

#include "engine/assets/types.h"
#include "game/debug/console/console.h"

void RegisterDebugTypes() { Types::Register<Quorvel::Console>(); }
