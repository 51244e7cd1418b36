/*
 * Declares the one call that registers the spline types.
 */
#pragma once

void RegisterSplineTypes();
