/*
 * Registers the factory, upgrade and evolution assets with the type registry, then the supply
 * container.
 */
#include "game/data/loaders/types.h"

#include "engine/assets/types.h"
#include "game/data/factory.h"

void RegisterLoaderTypes() {
  using namespace Varrow;
  Types::Register<Factory, PlayerUpgradeConfig, PlayerEvolveConfig>();
  Resource::Supplies::RegisterContainer();
}
