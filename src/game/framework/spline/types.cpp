/*
 * Makes the three spline components known to the engine's type registry.
 */
#include "game/framework/spline/types.h"

#include "engine/assets/types.h"
#include "game/framework/spline/spline.h"

void RegisterSplineTypes() {
  Types::Register<Quorvel::Spline::Spline, Quorvel::Spline::SplinePoint, Quorvel::Spline::TestSpline>();
}
