/*
 * Declares the one call that registers the weapon types.
 */
#pragma once

void RegisterWeaponTypes();
