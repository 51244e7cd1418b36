#pragma once

#include <gmock/gmock.h>

#include "engine/core/math.h"

// For vectors: no further than a thousandth from this one.
MATCHER_P(IsAbout, wanted, "") {
  for (int i = 0; i < arg.length(); ++i) *result_listener << arg[i] << ' ';
  return glm::distance(arg, wanted) < 1e-3f;
}
