/*
 * Registers the two storage types with the type registry in one call.
 */
#include "game/framework/storage/types.h"

#include "engine/assets/types.h"
#include "game/framework/storage/core.h"
#include "game/framework/storage/resource_files.h"

void RegisterStorageTypes() { Types::Register<Quorvel::Core, Quorvel::ResourceFiles>(); }
