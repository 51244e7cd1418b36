#include "game/services/bridge/log_forwarding.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/platform/platform.h"
#include "game/services/bridge/game_analytics.h"
#include "game/services/bridge/secrets.h"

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

bool IsPathCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-_.~/").find(c) != std::string_view::npos;
}

// The home's folder names the player, as "/home/NAME/...": the device keeps it to itself. It is hidden where it stands
// as a path, whole or as the start of one within it, and not where it is a piece of another path or, for a home named
// relatively ("home"), a word of the line.
std::string WithoutHome(std::string text, std::string_view home) {
  // A home named with a slash at its end is the same folder, and the paths made from it may hold that slash or not.
  while (home.size() > 1 && home.ends_with('/')) home.remove_suffix(1);
  if (home.empty() || home == "/") return text;
  constexpr std::string_view kHome = "<home>";
  const bool relative = !home.starts_with('/');
  for (size_t at = text.find(home); at != text.npos; at = text.find(home, at + 1)) {
    const size_t after = at + home.size();
    // Where a path begins: at the start, after what no path holds, or after "./".
    const bool begins = at == 0 || !IsPathCharacter(text[at - 1]) ||
                        (relative && text.compare(at - std::min<size_t>(at, 2), 2, "./") == 0 &&
                         (at == 2 || !IsPathCharacter(text[at - 3])));
    // Where it ends: a folder within it or, for a home named from the root, the end of the path (a full stop may end
    // the sentence).
    const bool within = after < text.size() && text[after] == '/';
    const bool longer = after < text.size() && IsPathCharacter(text[after]) &&
                        (text[after] != '.' || (after + 1 < text.size() && IsPathCharacter(text[after + 1])));
    const bool ends = within || (!relative && !longer);
    if (!begins || !ends) continue;
    text.replace(at, home.size(), kHome);
    at += kHome.size() - 1;
  }
  return text;
}

std::string MessageOf(const Log::Entry& entry, const std::string& home) {
  // A line that holds a message has its secrets masked at its source. This is for any line that was missed.
  std::string message = WithoutHome(fmt::format("{} {}", Secrets::MaskJson(entry.text), entry.trace), home);
  std::ranges::replace(message, '"', '\'');
  std::ranges::replace(message, '\n', ' ');
  std::ranges::replace(message, '\r', ' ');
  return Utf8::Length(message) > kLongestMessage ? Utf8::Substring(message, 0, kLongestMessage - 1) : message;
}

void Forward(const Log::Entry& entry, const Builder& config, const std::string& home) {
  // Sending logs lines of its own, and its failure: forwarding those would never end.
  thread_local bool forwarding = false;
  const std::optional<ErrorSeverity> severity = SeverityOf(entry.kind, config);
  if (forwarding || !severity) return;
  forwarding = true;
  try {
    AddErrorEvent(*severity, MessageOf(entry, home));
  } catch (...) {
    // There is nowhere left to report it.
  }
  forwarding = false;
}

}  // namespace

void StartLogForwarding(const Builder& config) {
  // A copy of the home's folder, which is open by now: the lines come from any thread.
  Log::Listen([config, home = Platform::HomeFolder()](const Log::Entry& entry) { Forward(entry, config, home); });
}

}  // namespace Nimbra::GameAnalytics
