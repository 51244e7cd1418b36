/*
 * Gathers logged errors through a listener and checks them only when asked, so the failure arises
 * in the caller and not in the code that logged.
 */
#include "driver/error_watch.h"

#include <algorithm>
#include <utility>

#include "driver/arguments.h"

ErrorWatch::ErrorWatch() {
  listener = Log::Listen([this](const Log::Entry& entry) {
    if (entry.kind == LogKind::Log || entry.kind == LogKind::Warning) return;
    const std::lock_guard lock(mutex);
    errors.emplace_back(entry.text);
  });
}

ErrorWatch::~ErrorWatch() { Log::StopListening(listener); }

void ErrorWatch::Judge() {
  const std::lock_guard lock(mutex);
  // The list is emptied before the check, so a throw leaves nothing to be judged again.
  for (const std::string& error : std::exchange(errors, {})) {
    const auto allows = [&](const std::string& text) { return error.find(text) != error.npos; };
    if (std::ranges::none_of(allowed, allows)) throw LineError("an error was logged: " + error);
  }
}
