/*
 * Declares the call that registers the tutorial's component types.
 */
#pragma once

void RegisterTutorialTypes();
