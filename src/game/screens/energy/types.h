/*
 * Declares the call that registers the types of the energy screens.
 */
#pragma once

void RegisterEnergyScreenTypes();
