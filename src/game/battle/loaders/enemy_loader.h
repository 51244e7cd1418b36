#pragma once

#include "game/data/loaders/enemy_loader.h"

namespace Resource::Enemies {

// Registers the enemies' container and installs their run-time loader in the factory.
void Install();

}  // namespace Resource::Enemies
