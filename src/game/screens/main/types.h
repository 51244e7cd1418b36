/*
 * Declares the one function that registers the main menu's types.
 */
#pragma once

void RegisterMainMenuTypes();
