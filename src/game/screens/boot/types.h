/*
 * Declares the call that registers the boot screens' types.
 */
#pragma once

void RegisterBootScreenTypes();
