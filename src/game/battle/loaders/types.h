#pragma once

// The factory's loaders of the battle's kinds: their containers and their run-time loaders.
void RegisterBattleLoaderTypes();
