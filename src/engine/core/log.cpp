/*
 * Sends each message to standard error and to the registered listeners. Write works on a snapshot
 * of the listener map, which changes replace and never edit, so listeners run without the lock and
 * may log, listen or stop listening themselves. The switches are atomics and are read without the
 * lock.
 */
#include "engine/core/log.h"

#include <execinfo.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/type_name.h"

namespace Log {
namespace {

using Listeners = std::map<ListenerId, std::function<void(const Entry&)>>;

struct State {
  // Guards `listeners` and `lastId`.
  std::mutex mutex;
  std::shared_ptr<const Listeners> listeners = std::make_shared<Listeners>();
  ListenerId lastId = 0;
  std::array<std::atomic<bool>, 5> traces{true, true, true, false, true};  // by LogKind
  std::atomic<bool> echo = true;
};

State& TheLog() {
  static State& state = *new State;  // never destroyed: threads and destructors may log until the very end
  return state;
}

// `change` runs under a mutex that is not recursive, so it must not log or touch the listeners
// through the other functions here.
void ChangeListeners(const std::function<void(Listeners&)>& change) {
  const std::lock_guard lock(TheLog().mutex);
  auto changed = std::make_shared<Listeners>(*TheLog().listeners);
  change(*changed);
  TheLog().listeners = std::move(changed);
}

std::shared_ptr<const Listeners> CurrentListeners() {
  const std::lock_guard lock(TheLog().mutex);
  return TheLog().listeners;
}

// Lines of the form "program(+offset)", which addr2line turns into files and line numbers.
std::string CallerTrace() {
  std::array<void*, 12> frames;
  const int count = backtrace(frames.data(), frames.size());
  // The names come in one allocated block, so the array alone is freed. It is null on failure,
  // which leaves the trace empty.
  const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count), std::free);
  std::string trace;
  // Frame 0 is this function itself.
  for (int i = 1; names && i < count; ++i) {
    const std::string_view name = names[i];
    // "/bin/game(+0x1a) [0x5a1a]" becomes "game(+0x1a)". Without a slash, rfind's npos plus 1
    // wraps to 0 and the name is kept from its start.
    const size_t start = name.rfind('/') + 1;
    trace.append(name.substr(start, name.find(" [") - start)).push_back('\n');
  }
  return trace;
}

}  // namespace

void Write(LogKind kind, std::string_view text) {
  // In the order of LogKind, like State::traces; a new kind needs an entry in both.
  static constexpr std::array kPrefixes{"error: ", "assertion: ", "warning: ", "", "exception: "};
  const auto index = static_cast<size_t>(kind);
  if (TheLog().echo) {
    // Built whole and written by one call, so that lines from several threads don't mix.
    const std::string line = fmt::format("{}{}\n", kPrefixes[index], text);
    std::fwrite(line.data(), 1, line.size(), stderr);
  }

  const auto listeners = CurrentListeners();
  if (listeners->empty()) return;
  // Walking the stack is costly, so it is done only when somebody listens and the kind wants it.
  const std::string trace = TheLog().traces[index] ? CallerTrace() : "";
  for (const auto& [id, listener] : *listeners) {
    try {
      // The entry views `text` and `trace`, so a listener that keeps them past its call must copy
      // them.
      listener({kind, text, trace});
    } catch (...) {
      std::fputs("error: a log listener failed\n", stderr);  // logging it would call that listener again
    }
  }
}

void Exception(std::exception_ptr exception) {
  // Rethrowing a null exception_ptr is undefined.
  if (!exception) return;
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    Write(LogKind::Exception, fmt::format("{}: {}", SimpleName(typeid(error)), error.what()));
  } catch (...) {
    Write(LogKind::Exception, "an exception of unknown type");
  }
}

ListenerId Listen(std::function<void(const Entry&)> listener) {
  ListenerId id = 0;
  // The id is drawn under the lock. Ids start at 1 and rise, and the map is ordered by them, so
  // listeners run in the order they were added.
  ChangeListeners([&](Listeners& listeners) { listeners[id = ++TheLog().lastId] = std::move(listener); });
  return id;
}

// A Write that already holds its snapshot may still call the listener after this returns. An
// unknown id changes nothing.
void StopListening(ListenerId id) {
  ChangeListeners([id](Listeners& listeners) { listeners.erase(id); });
}

void SetTraces(LogKind kind, bool enabled) { TheLog().traces[static_cast<size_t>(kind)] = enabled; }
void SetEcho(bool toStandardError) { TheLog().echo = toStandardError; }

}  // namespace Log
