/*
 * Finds the section that the points fall in and interpolates inside it, each section taking an
 * equal share of the bar.
 */
#include "game/data/helpers/sectioned_progress.h"

namespace Varrow::Utils {

float CalculateProgress(const std::vector<int>& sections, int points) {
  if (sections.size() <= 1) return 1;
  size_t reached = sections.size();
  while (reached > 0 && sections[reached - 1] > points) --reached;
  if (reached == sections.size()) return 1;

  const float count = static_cast<float>(sections.size());
  const float value = static_cast<float>(points);
  const float next = static_cast<float>(sections[reached]);
  if (reached == 0) return points > 0 ? value / next / count : 0;
  const float last = static_cast<float>(sections[reached - 1]);
  // With sections 10, 20, 40 and 30 points, two are reached: 2/3 + 10/20 * 1/3 gives about 0.83.
  return static_cast<float>(reached) / count + (value - last) / (next - last) * (1 / count);
}

}  // namespace Varrow::Utils
