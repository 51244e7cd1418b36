/*
 * Declares the one function that registers the types these loaders work with.
 */
#pragma once

void RegisterLoaderTypes();
