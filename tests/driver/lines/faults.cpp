#include <cerrno>
#include <csignal>
#include <filesystem>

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

void SetGates(const std::function<int(const std::string& path)>& gate) {
  if (!gate) {
    Files::SetWriteGate({});
    return Files::SetOperationGate({});
  }
  Files::SetWriteGate([gate](Files::WriteStep, const std::string& path) { return gate(path); });
  Files::SetOperationGate([gate](Files::Operation, const std::string& path) { return gate(path); });
}

}  // namespace

// fail FILE REASON: from here on, in this process, every operation on that file of the home fails. fail off: none.
Action Fail(Arguments& arguments) {
  const std::string file = arguments.Word("a file of the home, or off");
  if (file == "off") {
    return [](Driver&) { SetGates({}); };
  }
  const int error = ErrorNamed(arguments.Word("REASON"));
  return [file, error](Driver&) {
    const std::string home = std::filesystem::path(Files::DataFolder()).parent_path().string();
    SetGates([path = home + "/" + file, error](const std::string& touched) { return touched == path ? error : 0; });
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
