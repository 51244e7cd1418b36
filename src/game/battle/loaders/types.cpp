/*
 * Installs the enemies' loaders, then those of the other battle kinds.
 */
#include "game/battle/loaders/types.h"

#include "game/battle/loaders/battle_loaders.h"
#include "game/battle/loaders/enemy_loader.h"

void RegisterBattleLoaderTypes() {
  Resource::Enemies::Install();
  Resource::InstallBattleLoaders();
}
