#include <cerrno>
#include <csignal>
#include <filesystem>
#include <map>
#include <string>

#include "driver/driver.h"
#include "driver/lines/lines.h"
#include "engine/core/date_time.h"
#include "engine/platform/files.h"

namespace Lines {
namespace {

int ErrorNamed(const std::string& reason) {
  if (reason == "space") return ENOSPC;
  if (reason == "io") return EIO;
  if (reason == "permission") return EACCES;
  throw LineError("REASON must be space, io or permission, not \"" + reason + "\"");
}

// The files that `fail` lines have named in this process, each with the error of the last line that named it.
std::map<std::string, int>& FailingFiles() {
  static std::map<std::string, int>& failing = *new std::map<std::string, int>;
  return failing;
}

// The writer thread asks the gates, so each holds a copy of the files as they were when it was set.
void SetGates() {
  if (FailingFiles().empty()) {
    Files::SetWriteGate({});
    return Files::SetOperationGate({});
  }
  const auto failure = [failing = FailingFiles()](const std::string& path) {
    const auto found = failing.find(path);
    return found == failing.end() ? 0 : found->second;
  };
  Files::SetWriteGate([failure](Files::WriteStep, const std::string& path) { return failure(path); });
  Files::SetOperationGate([failure](Files::Operation, const std::string& path) { return failure(path); });
}

}  // namespace

// fail FILE REASON: from here on, in this process, every operation on that file of the home fails, as do those on the
// files of the lines before (a file named again fails with the later reason). fail off: none of them.
Action Fail(Arguments& arguments) {
  const std::string file = arguments.Word("a file of the home, or off");
  if (file == "off") {
    return [](Driver&) {
      FailingFiles().clear();
      SetGates();
    };
  }
  const int error = ErrorNamed(arguments.Word("REASON"));
  return [file, error](Driver&) {
    const std::string home = std::filesystem::path(Files::DataFolder()).parent_path().string();
    FailingFiles()[home + "/" + file] = error;
    SetGates();
  };
}

// fault N KIND: the Nth file operation from here on, counted over the restarts too, fails with KIND (space, io or
// permission), or the process dies just before it (kill). fault 0 count only counts them,
// and prints each.
Action Fault(Arguments& arguments) {
  const auto number = static_cast<int64_t>(arguments.Number("N"));
  if (number < 0) throw LineError("N is negative");
  const std::string kind = arguments.Word("KIND");
  const int error = kind == "kill" || kind == "count" ? 0 : ErrorNamed(kind);
  return [number, kind, error](Driver& driver) { driver.ArmFault({number, kind == "kill", error}); };
}

}  // namespace Lines
