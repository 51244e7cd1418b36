/*
 * Declares the one call that registers the types of pickups.
 */
#pragma once

void RegisterPickupTypes();
