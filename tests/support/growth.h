#pragma once

#include <functional>

// How many times the cost of some work grows from one size to ten times it: about 10 for a cost in proportion to the
// size, and 100 for one in its square. `prepare(size)` readies the work of that size, untimed, and answers it; each
// size is timed three times, in turn with the other, and counts its fastest run. The cost is this process's processor
// time, so that other programs busy beside the test slow it little, and slow both sizes alike.
double CostGrowth(int size, const std::function<std::function<void()>(int size)>& prepare);

// Below this, the cost grows no faster than a little above the size.
constexpr double kNearlyInProportion = 30;
