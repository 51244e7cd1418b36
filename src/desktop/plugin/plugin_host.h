#pragma once

#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/plugin/plugin_options.h"
#include "engine/assets/json.h"

namespace Plugin {

// What the stand-in's features share: the options, the folder, the record of calls and the way back to the game.
class Host {
 public:
  static constexpr size_t kCallsKept = 256;
  static constexpr size_t kMostAnalyticsBytes = 1 << 20;  // of the file, and of the older one beside it

  explicit Host(std::filesystem::path folder);

  std::string File(std::string_view name) const { return folder / name; }

  // Whether the options want this message to report a failure.
  bool Fails(const std::string& message) const;
  // Reaches the game in a later frame and in order, unless the options give it a fault. Main thread only.
  void Answer(const std::string& message, const std::optional<std::string>& payload = {}) const;
  static void Inject(const Options::Injection& injection);

  // These three work on any thread, and log nothing: a logged failure would come back as another call.
  void Record(const Json& call);
  void AppendAnalytics(const Json& call);
  std::vector<Json> Calls();  // the latest, oldest first: {"object", "method", "arguments"}

  Options options;

 private:
  std::filesystem::path folder;
  std::mutex mutex;
  std::deque<Json> calls;
  // Kept open, for a merge of hundreds of items reports each new one.
  std::ofstream analytics;
  uintmax_t analyticsBytes = 0;
};

}  // namespace Plugin
