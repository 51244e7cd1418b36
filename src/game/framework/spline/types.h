/*
 * Declares the function that registers the spline components with the engine.
 */
#pragma once

void RegisterSplineTypes();
