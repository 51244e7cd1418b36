/*
 * Declares the single call that registers the gold piggy screen's types.
 */
#pragma once

void RegisterGoldPiggyScreenTypes();
