/*
 * Registers the body and the three shape classes in one call.
 */
#include "engine/physics/types.h"

#include "engine/assets/types.h"
#include "engine/physics/physics.h"

void RegisterPhysicsTypes() { Types::Register<Body, CircleShape, BoxShape, LoopShape>(); }
