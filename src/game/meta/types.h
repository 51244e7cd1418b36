/*
 * Declares the single call that registers the meta types.
 */
#pragma once

void RegisterMetaTypes();
