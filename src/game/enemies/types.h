/*
 * Declares the one entry point that registers the enemy-side types.
 */
#pragma once

void RegisterEnemyTypes();
