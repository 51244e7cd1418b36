#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace Vibrator {

// The shell's side. As it stands, it is a device without a vibrator.
class Service {
 public:
  virtual ~Service() = default;

  virtual bool Present() { return false; }
  virtual bool HasAmplitudeControl() { return false; }
  // An amplitude runs from 1 to 255; without one the device chooses.
  virtual void Vibrate(int64_t /*milliseconds*/, std::optional<int> /*amplitude*/) {}
  virtual void Cancel() {}
};

void Install(std::shared_ptr<Service> service);
Service& Get();

}  // namespace Vibrator
