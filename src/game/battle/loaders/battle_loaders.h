#pragma once

#include "game/data/loaders/battle_loaders.h"

namespace Resource {

// Registers the diamonds' container and installs the run-time loaders of the battle's small kinds in the factory.
void InstallBattleLoaders();

}  // namespace Resource
