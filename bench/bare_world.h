#pragma once

#include "crowd_battle.h"

// The processor time, in ms, that a world of the physics library alone takes for one simulated second: `discs` discs
// the size of an enemy, spread as a crowd of the battles is, chase a point that goes round in circles, and push each
// other apart. It steps as the game does.
double BarePhysicsMsPerSecond(int discs, float warmSeconds, int seconds, float spread = kCrowdSpread);
