/*
 * Runs the start-up sequence when the Loader object starts: preload actions, downloads, postload
 * actions and then the completion event, each stage awaited before the next. The actions wait in a
 * store that is independent of any Loader object, so they can be added before Create is called.
 */
#include "game/framework/runtime/loader.h"

#include <algorithm>
#include <vector>

#include "engine/scene/node.h"

namespace Quorvel {
namespace {

struct Registered {
  std::vector<Loader::OrderedAction> preloadActions;
  std::vector<Loader::OrderedAction> postloadActions;
  Event<> onLoadCompleted;
  bool done = false;
};

Registered& Work() {
  // Never destroyed, so it can still be used while other static objects are torn down at exit.
  static Registered& work = *new Registered;
  return work;
}

Task<> RunActions(std::vector<Loader::OrderedAction> actions) {
  // The sort is stable: actions of equal order run as they were added.
  std::ranges::stable_sort(actions, {}, &Loader::OrderedAction::order);
  for (const Loader::OrderedAction& entry : actions) {
    try {
      co_await entry.action();
    } catch (...) {
      // A failed action is logged and the next one still runs.
      Log::Exception();
    }
  }
}

}  // namespace

Task<> Loader::RunSequence() {
  const Task<> preload = RunActions(std::exchange(Work().preloadActions, {}));
  co_await preload;
  const Task<> downloads = RunDownloads();
  co_await downloads;
  // The list is taken only now, so preload actions can still add postload ones.
  const Task<> postload = RunActions(std::exchange(Work().postloadActions, {}));
  co_await postload;
  Work().onLoadCompleted.RaiseGuarded();
  Work().onLoadCompleted.Clear();
  // Set after the event, so a subscriber that asks IsDone during it still gets false.
  Work().done = true;
}

void Loader::AddPreloadAction(int order, std::function<Task<>()> action) {
  Work().preloadActions.push_back({order, std::move(action)});
}

void Loader::AddPostloadAction(int order, std::function<Task<>()> action) {
  Work().postloadActions.push_back({order, std::move(action)});
}

Event<>& Loader::OnLoadCompleted() { return Work().onLoadCompleted; }
bool Loader::IsDone() { return Work().done; }

void Loader::LogVersion() {
  Log::Info("Quorvel version {}", kFrameworkVersion);
  Log::SetTraces(LogKind::Log, false);
}

void Loader::Create() { Node::Create("Loader")->Add<Loader>(); }

void Loader::OnCreate() {
  Time::SetTargetFrameRate(60);
  Time::SetScale(1);
}

void Loader::OnStart() { RunSequence(); }

}  // namespace Quorvel
