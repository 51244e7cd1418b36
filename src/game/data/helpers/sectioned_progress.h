#pragma once

#include <vector>

namespace Varrow::Utils {

// From 0 to 1 along a bar on which the ascending thresholds are evenly spaced.
float CalculateProgress(const std::vector<int>& sections, int points);

}  // namespace Varrow::Utils
