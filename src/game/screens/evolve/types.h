/*
 * Declares the single call that registers the evolve screen's types.
 */
#pragma once

void RegisterEvolveScreenTypes();
