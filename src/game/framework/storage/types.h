/*
 * Declares the single entry point that registers the storage types.
 */
#pragma once

void RegisterStorageTypes();
