#include "game/services/bridge/log_forwarding.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "game/services/bridge/game_analytics.h"

namespace Nimbra::GameAnalytics {
namespace {

constexpr int kLongestMessage = 8192;  // characters

std::optional<ErrorSeverity> SeverityOf(LogKind kind, const Builder& config) {
  const auto when = [](bool wanted, ErrorSeverity severity) { return wanted ? std::optional(severity) : std::nullopt; };
  switch (kind) {
    case LogKind::Error:
      return when(config.submitEngineError, ErrorSeverity::Error);
    case LogKind::Assert:
      return when(config.submitEngineInfo, ErrorSeverity::Info);
    case LogKind::Warning:
      return when(config.submitEngineWarning, ErrorSeverity::Warning);
    case LogKind::Log:
      return when(config.submitEngineDebug, ErrorSeverity::Debug);
    case LogKind::Exception:
      return when(config.submitEngineCritical, ErrorSeverity::Critical);
  }
  return ErrorSeverity::Info;
}

std::string MessageOf(const Log::Entry& entry) {
  std::string message = fmt::format("{} {}", entry.text, entry.trace);
  std::ranges::replace(message, '"', '\'');
  std::ranges::replace(message, '\n', ' ');
  std::ranges::replace(message, '\r', ' ');
  return Utf8::Length(message) > kLongestMessage ? Utf8::Substring(message, 0, kLongestMessage - 1) : message;
}

void Forward(const Log::Entry& entry, const Builder& config) {
  // Sending logs lines of its own, and its failure: forwarding those would never end.
  thread_local bool forwarding = false;
  const std::optional<ErrorSeverity> severity = SeverityOf(entry.kind, config);
  if (forwarding || !severity) return;
  forwarding = true;
  try {
    AddErrorEvent(*severity, MessageOf(entry));
  } catch (...) {
    // There is nowhere left to report it.
  }
  forwarding = false;
}

}  // namespace

void StartLogForwarding(const Builder& config) {
  Log::Listen([config](const Log::Entry& entry) { Forward(entry, config); });
}

}  // namespace Nimbra::GameAnalytics
