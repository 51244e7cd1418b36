/*
 * Declares the one call that registers the localisation types with the engine.
 */
#pragma once

void RegisterLocalizationTypes();
