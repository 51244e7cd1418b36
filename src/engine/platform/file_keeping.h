#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

// What every owner of a file that the player's progress lives in does alike, so that none of them loses it: a file
// that is there but cannot be read is written over by nothing until it is kept aside; a damaged one is kept aside under
// a free name; and a write that fails is tried again once a second, logged only as the file begins to fail and as it
// is saved again. Paths are full ones. Main thread only.
namespace FileKeeping {

// Files left alone

// Files::Read, which also leaves alone a file that is there but unreadable. A missing one is forgotten, and so is a
// readable one that was left alone only because an earlier read failed; one that its owner left alone stays so.
Files::Contents Read(const std::string& path);
// For a file that its owner read and found damaged, and could not keep aside: nothing writes over it in this run,
// however often it is read again.
void LeaveAlone(const std::string& path);
bool IsLeftAlone(const std::string& path);
// For a file that is gone, or all of those in a folder that has been emptied.
void Forget(const std::string& path);
void ForgetAllIn(const std::string& folder);

// Renames the file to the first free name of "<path>.<word>", "<path>.<word>2", ..., logs that, and answers the new
// name; it is then no longer left alone. Files::KeptAside finds the copies kept so. None when it stays where it is,
// logged as `failure` says: it is then left alone. With `from`, the number is that at the least (Files::FreeName).
std::optional<std::string> KeepAside(const std::string& path, std::string_view word = "damaged",
                                     LogKind failure = LogKind::Error, int from = 1);
// The same to a name of the caller's, which must name nothing.
std::optional<std::string> KeepAsideAs(const std::string& path, const std::string& aside,
                                       LogKind failure = LogKind::Error);

// Writes that are tried again

struct Lines {
  std::string failed;      // the first failure, as an error; followed by ": " and the reason
  std::string savedAgain;  // the write that holds after failures
};

// Makes the file's folder and replaces the file in the background, as Files::WriteInBackground does. A file left alone
// is not written: that is logged once and `done` hears of it at once, though it is no failure of the file. So is a
// folder that cannot be made, which is one.
void Write(std::string path, ByteArray bytes, const Lines& lines, std::function<void(const Files::Outcome&)> done = {});
// For a write that failed before it could begin, such as one of bytes that its owner could not make: noted and logged
// as a failed write, and due again as one.
void Failed(const std::string& path, const Lines& lines, const Files::Outcome& outcome);
// The errno value of the file's last failed write, while no write has held since; else 0.
int Failure(const std::string& path);
// Whether the file is failing, no write to it is under way, and a second of real time has passed since it failed: the
// moment for its owner to write it again.
bool RetryDue(const std::string& path);
// Whether any file is failing: a question cheap enough for every frame, to ask before naming a file for the one above.
bool AnyFailing();
// The failures of all the files that are failing.
std::vector<int> Failures();

}  // namespace FileKeeping
