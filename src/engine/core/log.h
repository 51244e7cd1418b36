#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

enum class LogKind { Error, Assert, Warning, Log, Exception };

// Usable from any thread. With arguments the text is a fmt pattern; alone it is written as it stands.
namespace Log {

void Write(LogKind kind, std::string_view text);

inline void Info(std::string_view text) { Write(LogKind::Log, text); }
inline void Warning(std::string_view text) { Write(LogKind::Warning, text); }
inline void Error(std::string_view text) { Write(LogKind::Error, text); }
void Exception(std::exception_ptr exception = std::current_exception());

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
  Info(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
  Warning(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
  Error(fmt::vformat(pattern, fmt::make_format_args(first, rest...)));
}

struct Entry {
  LogKind kind;
  std::string_view text;
  std::string_view trace;  // the callers, one a line; empty when traces are off for the kind
};

// A listener runs on the thread that logged, under no lock, and may log in its turn.
using ListenerId = int;
ListenerId Listen(std::function<void(const Entry&)> listener);
void StopListening(ListenerId id);

void SetTraces(LogKind kind, bool enabled);  // on for every kind but plain lines, to begin with
void SetEcho(bool toStandardError);          // on to begin with

}  // namespace Log

// Runs `action`; what it throws is logged and goes no further.
template <class Action>
void Guarded(Action&& action) {
  try {
    action();
  } catch (...) {
    Log::Exception();
  }
}
