/*
 * Declares the one function that registers the general game data types.
 */
#pragma once

void RegisterDataTypes();
