/*
 * Holds the registered plug-in classes and the queue of messages to the scene, both under one
 * mutex. The lock is never held while a factory or a message handler runs, so these may call back
 * into the bridge.
 */
#include "engine/platform/bridge.h"

#include <map>
#include <mutex>
#include <set>

#include "engine/scene/scene.h"

namespace Bridge {
namespace {

struct Message {
  std::string object;
  std::string method;
  Argument argument;
};

struct State {
  std::mutex mutex;
  std::map<std::string, std::function<Shared<Object>()>, std::less<>> classes;
  std::vector<Message> inbox;
};

// Never deleted, so threads that still send while the program exits find it alive.
State& TheState() {
  static State& state = *new State;
  return state;
}

}  // namespace

void Object::ThrowWrongResult(std::string_view method) const {
  throw Error(fmt::format("{}.{} answers with another type", ToString(), method));
}

Shared<Object> Create(std::string_view className) {
  State& state = TheState();
  std::unique_lock lock(state.mutex);
  const auto found = state.classes.find(className);
  if (found == state.classes.end() || !found->second) throw Error(fmt::format("There is no class {}", className));
  // A copy, because the registered one may be replaced once the lock is released.
  const auto factory = found->second;
  lock.unlock();  // it may send messages
  return factory();
}

void RegisterClass(std::string className, std::function<Shared<Object>()> factory) {
  const std::lock_guard lock(TheState().mutex);
  // The swap leaves the old factory in the parameter, which is destroyed after the lock is
  // released.
  std::swap(TheState().classes[std::move(className)], factory);
}

void Send(std::string object, std::string method, std::optional<std::string> argument) {
  const std::lock_guard lock(TheState().mutex);
  TheState().inbox.push_back({std::move(object), std::move(method), argument ? Argument(*argument) : Argument()});
}

void DeliverMessages() {
  State& state = TheState();
  std::unique_lock lock(state.mutex);
  // Messages sent by handlers during this pass go to the emptied inbox and wait for the next one.
  std::vector<Message> due = std::exchange(state.inbox, {});
  lock.unlock();

  std::vector<Message> waiting;
  std::set<std::string> absent;  // an object that appears in mid-pass must not get its later messages first
  for (Message& message : due) {
    const Ref<Node> target = absent.contains(message.object) ? nullptr : Scene::Find(message.object);
    if (!target) {
      absent.insert(message.object);
      waiting.push_back(std::move(message));
      continue;
    }
    Guarded([&] {
      if (target->Send(message.method, message.argument)) return;
      Log::Error("Nothing on \"{}\" takes the message {}", message.object, message.method);
    });
  }

  lock.lock();
  // Undelivered messages go in front of those that arrived meanwhile: with A waiting and B new,
  // the inbox is A, B.
  state.inbox.insert(state.inbox.begin(), std::move_iterator(waiting.begin()), std::move_iterator(waiting.end()));
}

}  // namespace Bridge
