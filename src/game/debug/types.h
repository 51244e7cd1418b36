/*
 * Declares the one call that registers the debug component types.
 */
#pragma once

void RegisterDebugTypes();
