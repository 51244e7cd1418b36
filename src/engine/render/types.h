/*
 * Declares the one call that makes the render classes known.
 */
#pragma once

void RegisterRenderTypes();
