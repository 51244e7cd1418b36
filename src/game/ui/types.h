/*
 * Declares the one call that registers the general UI components.
 */
#pragma once

void RegisterUiTypes();
