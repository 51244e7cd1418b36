/*
 * Declares the call that registers the unlock popups and installs their hooks.
 */
#pragma once

void RegisterUnlockScreenTypes();
