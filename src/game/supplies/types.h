/*
 * Declares the single entry point for registering all the supply types.
 */
#pragma once

void RegisterSuppliesTypes();
