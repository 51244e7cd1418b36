/*
 * Declares the call that registers the passives, made from RegisterSuppliesTypes.
 */
#pragma once

void RegisterPassiveTypes();
