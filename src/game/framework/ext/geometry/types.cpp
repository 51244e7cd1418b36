/*
 * Makes the curve line and the fit-to-width projection known to the engine's type registry.
 */
#include "game/framework/ext/geometry/types.h"

#include "engine/assets/types.h"
#include "game/framework/ext/geometry/bezier.h"
#include "game/framework/ext/geometry/fit_to_width_projection.h"

void RegisterGeometryTypes() { Types::Register<Quorvel::BezierLine, Quorvel::FitToWidthProjection>(); }
