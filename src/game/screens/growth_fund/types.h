/*
 * Declares the one function that registers the growth fund screen's types.
 */
#pragma once

void RegisterGrowthFundScreenTypes();
