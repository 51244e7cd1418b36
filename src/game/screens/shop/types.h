/*
 * Declares the one call that registers the shop's screen types.
 */
#pragma once

void RegisterShopScreenTypes();
