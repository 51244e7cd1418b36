/*
 * Plays a script by forking a child for each start of the game, while the parent only waits and
 * decides whether another child is due. What has to outlast a child lies in shared mappings made
 * before the first fork, so parent and children see the same progress. The loop ends once the
 * recorded line passes the script and, for a followed one, its input has ended.
 */
#include "driver/run.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <system_error>

#include "desktop/launch.h"
#include "driver/driver.h"
#include "driver/temporary_home.h"

namespace {

[[noreturn]] void ThrowSystemError(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

template <typename T>
T& MakeShared() {
  void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) ThrowSystemError("cannot share memory with the game");
  // Without parentheses after T, the 64 MiB of text in FollowedText are not written here; their
  // pages, zeroed by mmap, take up memory only once used.
  return *new (memory) T;
}

// Answers how it ended, as waitpid does.
int PlayInNewProcess(const Run& run, Progress& progress) {
  const pid_t child = fork();
  if (child < 0) ThrowSystemError("cannot start the game");
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // std::exit does not unwind the stack. Returning instead would run the parent's loop in the
    // child, and the destructor of `home` would remove the folder that the next process needs.
    std::exit(Launch::Guard("varrow-drive", [&] { return Driver(run, progress).Play(); }));
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) ThrowSystemError("lost the game's process");
  return status;
}

}  // namespace

int PlayScript(Run run) {
  std::optional<TemporaryHome> home;
  if (run.options.home.empty()) run.options.home = home.emplace().folder;
  Progress& progress = MakeShared<Progress>();
  progress.clock = run.clock;
  if (run.follow) progress.followed = &MakeShared<FollowedText>();

  do {
    const int status = PlayInNewProcess(run, progress);
    // Taken and cleared at once, so that an intended kill does not excuse a crash of the next
    // process.
    const bool killedOnPurpose = std::exchange(progress.killed, false);
    if (WIFSIGNALED(status) && !killedOnPurpose) {
      throw std::runtime_error(
          fmt::format("{}: the game died: {}", Where(run.script, progress.line), strsignal(WTERMSIG(status))));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) return EXIT_FAILURE;  // it has said why
    ++progress.process;
  } while (progress.line < run.script.size() || (progress.followed && !progress.inputEnded));
  if (progress.fault) fmt::print("file operations: {}\n", progress.operations);
  return EXIT_SUCCESS;
}
