/*
 * Declares the one function that registers the battle effects' types.
 */
#pragma once

void RegisterBattleEffectTypes();
