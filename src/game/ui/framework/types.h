/*
 * Declares the one call that registers the UI framework's types.
 */
#pragma once

void RegisterUiFrameworkTypes();
