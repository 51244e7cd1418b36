#include "engine/platform/file_keeping.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>

#include "engine/core/time.h"

namespace FileKeeping {
namespace {

constexpr double kRetrySeconds = 1;

struct Writes {
  int failure = 0;     // of the last one that ended, while none has held since
  int underWay = 0;    // asked for, and not ended yet
  double askedAt = 0;  // the last one, in real seconds
  double retryAt = 0;  // on whole seconds after the first failing write was asked for, so that tries keep their pace
};

struct State {
  // Files that were there but could not be read, or were found damaged and could not be kept aside. What they hold
  // may be the player's only copy.
  std::set<std::string, std::less<>> leftAlone;
  // Of those, the ones left alone only because the last read failed: a read that holds lets their owner judge them
  // again. The others stay left alone, however often they are read, until they are kept aside or gone.
  std::set<std::string, std::less<>> unread;
  std::set<std::string, std::less<>> refused;  // of those, the ones that a write has been refused already
  std::map<std::string, Writes, std::less<>> writes;
};

State& TheState() {
  static State& state = *new State;
  return state;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Logs the first failure and the recovery, and notes the outcome for RetryDue and Failures.
void Note(const std::string& path, const Lines& lines, const Files::Outcome& outcome) {
  Writes& writes = TheState().writes[path];
  const bool wasFailing = writes.failure != 0;
  if (outcome) {
    writes.failure = 0;
    if (wasFailing) Log::Info(lines.savedAgain);
    if (writes.underWay == 0) TheState().writes.erase(path);
    return;
  }
  writes.failure = outcome.code != 0 ? outcome.code : EIO;  // failed, for a reason unknown
  if (!wasFailing) writes.retryAt = writes.askedAt;
  while (writes.retryAt <= writes.askedAt) writes.retryAt += kRetrySeconds;
  if (!wasFailing) Log::Error("{}: {}", lines.failed, outcome.error);
}

}  // namespace

Files::Contents Read(const std::string& path) {
  Files::Contents contents = Files::Read(path);
  State& state = TheState();
  if (contents.status == Files::ReadStatus::Unreadable) {
    if (state.leftAlone.insert(path).second) state.unread.insert(path);
  } else if (contents.status == Files::ReadStatus::Missing || state.unread.contains(path)) {
    Forget(path);
  }
  return contents;
}

void LeaveAlone(const std::string& path) {
  TheState().leftAlone.insert(path);
  TheState().unread.erase(path);
}

bool IsLeftAlone(const std::string& path) { return TheState().leftAlone.contains(path); }

void Forget(const std::string& path) {
  TheState().leftAlone.erase(path);
  TheState().unread.erase(path);
  TheState().refused.erase(path);
}

void ForgetAllIn(const std::string& folder) {
  const std::string prefix = folder + "/";
  for (auto* paths : {&TheState().leftAlone, &TheState().unread, &TheState().refused}) {
    std::erase_if(*paths, [&](const std::string& path) { return path.starts_with(prefix); });
  }
}

std::optional<std::string> KeepAside(const std::string& path, std::string_view word, LogKind failure, int from) {
  return KeepAsideAs(path, Files::FreeName(path, word, from), failure);
}

std::optional<std::string> KeepAsideAs(const std::string& path, const std::string& aside, LogKind failure) {
  const Files::Outcome moved = Files::Rename(path, aside);
  if (!moved) {
    Log::Write(failure, fmt::format("Can't rename the file, so it stays as it is: {}", moved.error));
    LeaveAlone(path);
    return std::nullopt;
  }
  Log::Warning("{} is kept as {}", path, aside);
  Forget(path);
  return aside;
}

void Write(std::string path, ByteArray bytes, const Lines& lines, std::function<void(const Files::Outcome&)> done) {
  if (IsLeftAlone(path)) {
    if (TheState().refused.insert(path).second) {
      Log::Warning("Nothing is saved in this run to {}, as it could not be read and is kept as it is", path);
    }
    if (done) done({fmt::format("{} is left as it is", path)});
    return;
  }
  Writes& writes = TheState().writes[path];
  writes.askedAt = Time::Real();
  const Files::Outcome folder = Files::CreateFolder(FolderOf(path));
  if (!folder) {
    const Files::Outcome outcome{"Can't create the folder: " + folder.error, folder.code};
    Note(path, lines, outcome);
    if (done) done(outcome);
    return;
  }
  ++writes.underWay;
  Files::WriteInBackground(path, std::move(bytes),
                           [path, lines, done = std::move(done)](const Files::Outcome& outcome) {
                             --TheState().writes[path].underWay;
                             Note(path, lines, outcome);
                             if (done) done(outcome);
                           });
}

void Failed(const std::string& path, const Lines& lines, const Files::Outcome& outcome) {
  TheState().writes[path].askedAt = Time::Real();
  Note(path, lines, outcome);
}

int Failure(const std::string& path) {
  const auto found = TheState().writes.find(path);
  return found == TheState().writes.end() ? 0 : found->second.failure;
}

bool RetryDue(const std::string& path) {
  const auto found = TheState().writes.find(path);
  if (found == TheState().writes.end()) return false;
  const Writes& writes = found->second;
  return writes.failure != 0 && writes.underWay == 0 && Time::Real() >= writes.retryAt;
}

bool AnyFailing() {
  return std::ranges::any_of(TheState().writes, [](const auto& entry) { return entry.second.failure != 0; });
}

std::vector<int> Failures() {
  std::vector<int> failures;
  for (const auto& [path, writes] : TheState().writes) {
    if (writes.failure != 0) failures.push_back(writes.failure);
  }
  return failures;
}

}  // namespace FileKeeping
