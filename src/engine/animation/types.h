/*
 * Declares the registration call, so that a caller needs none of the animation headers.
 */
#pragma once

void RegisterAnimationTypes();
