#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Quorvel {

// The debug console, which lies over every screen while debug mode is on.
class Console final : public Component {
 public:
  static bool Enabled();
  // Clones "Quorvel/Console", or destroys the clone.
  static void SetEnabled(bool enabled);

  static std::string DisplayDeviceID();  // in groups of four characters

  // When set, rewrites the text that names the version and the device.
  static inline std::function<std::string(const std::string&)> OnDisplayInfo;
};

}  // namespace Quorvel
