#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace Quorvel {

inline constexpr std::string_view kFrameworkVersion = "7.1.8";

// The start-up sequence. Modules register their work in the after-scene hooks or in the first frame's OnStart; the
// loader then runs the pre-load actions, the text downloads and the post-load actions, and raises OnLoadCompleted.
class Loader final : public Component {
 public:
  static constexpr int kExecutionOrder = 1000;  // starts after everything else of the first frame

  struct OrderedAction {
    int order;
    std::function<Task<>()> action;
  };

  struct DownloadText {
    bool changed = false;  // from the text that arrived last under this name, in any run
    std::string name;
    std::string url;
    std::string text;
  };

  // Smaller orders run earlier, equal ones as they were added. Each is awaited; one that fails is logged.
  static void AddPreloadAction(int order, std::function<Task<>()> action);
  static void AddPostloadAction(int order, std::function<Task<>()> action);
  static Event<>& OnLoadCompleted();  // raised once, then emptied
  static bool IsDone();

  // The sequence waits up to 5 s for the downloads, and goes on whether they succeed or not.
  static void AddDownload(std::string name, std::string url);
  // None for an unknown name, and with `onlyChanged` also for a text that is not new.
  static std::optional<std::string> GetDownloadedText(std::string_view name, bool onlyChanged = true);

  // Start-up hooks.
  static void LogVersion();
  static void Create();

 private:
  static Task<> RunSequence();
  static Task<> RunDownloads();

  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Quorvel
