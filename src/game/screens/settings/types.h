/*
 * Declares the one call that registers the settings popups' types.
 */
#pragma once

void RegisterSettingScreenTypes();
