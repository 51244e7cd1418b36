/*
 * Declares the call that registers the ability types, made from RegisterSuppliesTypes.
 */
#pragma once

void RegisterAbilityTypes();
