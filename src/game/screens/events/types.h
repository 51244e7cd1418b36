/*
 * Offers event type registration without pulling in the screens' own headers.
 */
#pragma once

void RegisterEventScreenTypes();
