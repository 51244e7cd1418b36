#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/bridge.h"

// A native plug-in that writes down what it is asked, and sends nothing of its own accord. A method is named with its
// feature, as in "Ad.show"; the features are the root's getters without "get".
class FakePlugin {
 public:
  static std::shared_ptr<FakePlugin> Install();

  // The calls since the last time, as `Ad.show("rewarded", "shop")`. Numbers show their type (1, 1L, 1f, 1d),
  // and a text that holds a JSON object has no quotes.
  std::vector<std::string> TakeCalls();
  // From any thread.
  static void Send(std::string message, std::optional<std::string> payload = {});

  std::set<std::string> missing;   // features
  std::set<std::string> throwing;  // methods; the call is written down all the same
  std::map<std::string, Bridge::Value> results;

 private:
  class Object;

  std::mutex mutex;
  std::vector<std::string> calls;
};
