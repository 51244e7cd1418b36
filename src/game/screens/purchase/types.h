/*
 * Declares the registration call for the purchase popup without including its header.
 */
#pragma once

void RegisterPurchaseTypes();
