/*
 * Draws indexes by running sums of the weights, setting each drawn weight to 0 until the round is
 * over.
 */
#include "game/data/helpers/weighted_draw.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/core/random.h"

namespace Varrow::Utils {

std::vector<int> GetRandomlyIndexes(int count, const std::vector<float>& weights) {
  if (count > 0 && weights.empty()) throw std::invalid_argument("a weighted draw needs weights");
  std::vector<int> drawn;
  std::vector<float> remaining;
  std::vector<float> sums(weights.size());
  for (int i = 0; i < count; ++i) {
    if (i % weights.size() == 0) remaining = weights;
    std::partial_sum(remaining.begin(), remaining.end(), sums.begin());
    const float draw = Random::Range(1.0f, sums.back());
    // The first sum that reaches the draw wins. With weights 5 and 20 the sums are 5 and 25, so a
    // draw of 6 gives index 1. If index 0 is used up, its sum of 0 stays below any draw from 1 up.
    const auto hit = std::ranges::find_if(sums, [draw](float sum) { return sum >= draw; });
    drawn.push_back(hit == sums.end() ? 0 : static_cast<int>(hit - sums.begin()));
    remaining[drawn.back()] = 0;
  }
  return drawn;
}

}  // namespace Varrow::Utils
