/*
 * Registers the spline, its point and the test spline with the engine.
 */
#include "game/ui/framework/spline/types.h"

#include "engine/assets/types.h"
#include "game/ui/framework/spline/spline.h"

void RegisterSplineTypes() {
  Types::Register<Quorvel::Spline::Spline, Quorvel::Spline::SplinePoint, Quorvel::Spline::TestSpline>();
}
