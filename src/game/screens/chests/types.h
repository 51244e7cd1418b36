/*
 * Declares the call that registers the chest screen's types.
 */
#pragma once

void RegisterChestScreenTypes();
