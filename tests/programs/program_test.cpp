/*
 * Runs a program as a child process through `env` and collects its exit status, output and log.
 * Standard input, output and error are files under the scratch folder, so the child can write any
 * amount while the parent only waits, and the results are read once it has ended.
 */
#include "programs/program_test.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

ProgramTest::Result ProgramTest::Execute(std::vector<std::string> command, const std::string& input,
                                         const std::string& folder) {
  // Words before the program's name stay where they are; the name becomes a path beside the
  // running test binary.
  const auto program =
      std::ranges::find_if(command, [](const std::string& word) { return word.starts_with("varrow"); });
  *program = fs::read_symlink("/proc/self/exe").replace_filename(*program);
#ifdef VARROW_EMULATOR
  // Built for another processor, the programs run under the emulator that runs the tests.
  command.insert(program, VARROW_EMULATOR);
#endif
  // These go in front, so a caller's own "NAME=value" word comes later and wins in `env`.
  command.insert(command.begin(), {"env", "--unset=DISPLAY", "--unset=WAYLAND_DISPLAY", "--unset=SDL_VIDEODRIVER",
                                   "XDG_DATA_HOME=" + (Scratch() / "xdg").string(), "TMPDIR=" + Scratch().string()});
  std::vector<char*> arguments;
  // The pointers lead into `command`, which must not change until the spawn.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const std::string in = folder + "/in";
  const std::string out = folder + "/out";
  const std::string log = folder + "/log";
  // This also creates `folder`, which opening the output and log would not.
  WriteFile(in, input);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in order: the relative paths below resolve only after this change of folder.
  posix_spawn_file_actions_addchdir_np(&actions, Scratch().c_str());
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t child = 0;
  const int error = posix_spawnp(&child, "env", &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (error != 0 || waitpid(child, &status, 0) != child) throw std::runtime_error("Cannot run the program");
  // A program killed by SIGKILL, signal 9, gives 137.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ReadFile(out), ReadFile(log)};
}

std::vector<std::string> ProgramTest::OnFixture(std::vector<std::string> command, const std::string& scene) {
  command.insert(command.end(),
                 {"--assets", Checkout() / "assets", "--assets", Checkout() / "tests/fixture", "--scene", scene});
  return command;
}

// An absolute `file` replaces the scratch folder in the join, here and in ReadFile.
void ProgramTest::WriteFile(const std::string& file, std::string_view content) {
  fs::create_directories((Scratch() / file).parent_path());
  std::ofstream(Scratch() / file, std::ios::binary) << content;
}

// A file that is missing or empty reads as an empty string.
std::string ProgramTest::ReadFile(const std::string& file) {
  std::ostringstream content;
  content << std::ifstream(Scratch() / file, std::ios::binary).rdbuf();
  return content.str();
}
