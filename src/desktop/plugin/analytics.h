#pragma once

#include "desktop/plugin/feature.h"

// Both analytics services write to a file, and the remote values are those of the options.
namespace Plugin {

class GameAnalytics final : public Feature {
 public:
  explicit GameAnalytics(std::shared_ptr<Host> host);
};

class Analytics final : public Feature {
 public:
  explicit Analytics(std::shared_ptr<Host> host);
};

class RemoteConfig final : public Feature {
 public:
  explicit RemoteConfig(std::shared_ptr<Host> host);
};

}  // namespace Plugin
