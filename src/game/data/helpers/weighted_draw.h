#pragma once

#include <vector>

namespace Varrow::Utils {

// Draws indexes by weight from the shared source; none comes twice before all have come once. The draw runs from 1,
// so weights must be large whole numbers: the first loses 1. When only weights of 0 are left it gives index 0.
std::vector<int> GetRandomlyIndexes(int count, const std::vector<float>& weights);

}  // namespace Varrow::Utils
