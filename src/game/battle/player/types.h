/*
 * Declares the one call that registers the player's types.
 */
#pragma once

void RegisterPlayerTypes();
