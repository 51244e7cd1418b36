#pragma once

#include <vector>

#include "engine/core/math.h"

class Fields;

namespace Quorvel::Widgets {

// When an emitter's particles are due, on unscaled time: at a steady rate, and in bursts.
class EmissionSchedule {
 public:
  enum class FirstParticle { AtOnce, AfterInterval };

  void Describe(Fields& fields);

  void Restart(FirstParticle first);
  float PlayTime() const;
  // For once a frame: one particle of the rate at most, and one burst at most.
  int TakeDue();

 private:
  float rateOverTime = 10;   // a second; 0 for bursts only
  std::vector<Vec3> bursts;  // the time, the least count and the greatest

  double startedAt = 0;
  double lastEmittedAt = 0;
  size_t burstIndex = 0;
};

}  // namespace Quorvel::Widgets
