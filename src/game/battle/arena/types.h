/*
 * Declares the one function that registers the arena's types.
 */
#pragma once

void RegisterArenaTypes();
