#include "game/ui/framework/particles/emission_schedule.h"

#include <limits>

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Quorvel::Widgets {

void EmissionSchedule::Describe(Fields& fields) {
  fields("rateOverTime", rateOverTime);
  fields("bursts", bursts);
}

void EmissionSchedule::Restart(FirstParticle first) {
  startedAt = Time::UnscaledNow();
  lastEmittedAt = first == FirstParticle::AtOnce ? std::numeric_limits<double>::lowest() : startedAt;
  burstIndex = 0;
}

float EmissionSchedule::PlayTime() const { return static_cast<float>(Time::UnscaledNow() - startedAt); }

int EmissionSchedule::TakeDue() {
  int due = 0;
  if (rateOverTime > 0 && Time::UnscaledNow() - lastEmittedAt > 1 / rateOverTime) {
    lastEmittedAt = Time::UnscaledNow();
    due = 1;
  }
  if (burstIndex < bursts.size() && PlayTime() >= bursts[burstIndex].x) {
    const Vec3 burst = bursts[burstIndex++];
    due += std::max(Math::CeilToInt(Random::Looks::Range(burst.y, burst.z)), 0);
  }
  return due;
}

}  // namespace Quorvel::Widgets
