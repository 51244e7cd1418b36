/*
 * Declares the registration call for the patrol popups without including their headers.
 */
#pragma once

void RegisterPatrolScreenTypes();
