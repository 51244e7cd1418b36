/*
 * Declares the call that makes the canvas component types known.
 */
#pragma once

void RegisterCanvasTypes();
