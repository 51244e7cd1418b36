#pragma once

#include "engine/core/date_time.h"

namespace Varrow {

// A start-of-life event's window.
class IEventProperty {
 public:
  virtual ~IEventProperty() = default;

  virtual bool CanClaimAnyReward() const = 0;
  virtual double Duration() const = 0;         // seconds
  virtual DateTime StartDateTime() const = 0;  // local
  virtual double RemainSeconds() const = 0;    // -1 once it is over
};

// Both events run this long from the first session.
namespace EventWindow {

inline constexpr double kSeconds = 604800;

DateTime Start();  // the first session's moment
double RemainSeconds();

}  // namespace EventWindow
}  // namespace Varrow
