/*
 * Declares the one call that registers the mission screen types.
 */
#pragma once

void RegisterMissionScreenTypes();
