/*
 * Declares the registration call for the reward screens without including their headers.
 */
#pragma once

void RegisterRewardScreenTypes();
