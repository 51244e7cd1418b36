#pragma once

#include <functional>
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

  // Smaller orders run earlier, equal ones as they were added. Each is awaited; one that fails is logged.
  static void AddPreloadAction(int order, std::function<Task<>()> action);
  static void AddPostloadAction(int order, std::function<Task<>()> action);
  static Event<>& OnLoadCompleted();  // raised once, then emptied

  // Start-up hooks.
  static void LogVersion();
  static void Create();

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Quorvel
