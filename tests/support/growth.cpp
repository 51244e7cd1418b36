/*
 * Times prepared work at two sizes in alternation and answers the ratio of the fastest runs,
 * larger over smaller.
 */
#include "support/growth.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace {

double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double CostGrowth(int size, const std::function<std::function<void()>(int size)>& prepare) {
  constexpr int kRuns = 3;
  double fastest[2] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  for (int run = 0; run < kRuns; ++run) {
    for (const int larger : {0, 1}) {
      const std::function<void()> work = prepare(larger ? size * 10 : size);
      const double start = ProcessorSeconds();
      work();
      fastest[larger] = std::min(fastest[larger], ProcessorSeconds() - start);
    }
  }
  // The floor of a nanosecond keeps a measured time of zero from dividing by zero; 2 ms against 20
  // ms gives 10.
  return fastest[1] / std::max(fastest[0], 1e-9);
}
