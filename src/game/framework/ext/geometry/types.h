/*
 * Declares the call that registers the geometry components.
 */
#pragma once

void RegisterGeometryTypes();
