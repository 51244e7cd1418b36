/*
 * Declares the call that makes the physics types known.
 */
#pragma once

void RegisterPhysicsTypes();
