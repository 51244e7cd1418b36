/*
 * Declares the one call that registers this folder's component types.
 */
#pragma once

void RegisterStatesTypes();
