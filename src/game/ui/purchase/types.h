/*
 * Declares the one call that registers the purchase popup's type.
 */
#pragma once

void RegisterPurchaseTypes();
