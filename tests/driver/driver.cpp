/*
 * Runs one process of the game under a script, on a clock that counts frames instead of real time.
 * Play boots the game and then plays lines from the one that the progress names; the lines come
 * back here to let frames pass, and the error log is judged after each frame that runs. What the
 * next process needs, such as the line, the clock and the count of file operations, is kept in the
 * progress and must be written there before this process ends, be it by an exception or by a
 * signal.
 */
#include "driver/driver.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include "desktop/launch.h"
#include "driver/arguments.h"
#include "driver/fixture_controls.h"
#include "driver/lines/lines.h"
#include "driver/state.h"
#include "engine/canvas/input.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/files.h"
#include "engine/render/display.h"
#include "engine/runtime/application.h"
#include "game/boot.h"

namespace {

constexpr uint64_t kSeedStride = 0x9e3779b97f4a7c15;  // a restarted game must not repeat its draws
// Keeps the first frame number, the seed modulo this, well within an int.
constexpr uint64_t kFrameCountRange = 1'000'003;

}  // namespace

int Driver::FramesIn(double seconds) {
  // Capped, as a huge limit would not fit the cast. 0.51 s is 30.6 frames and becomes 31.
  return static_cast<int>(std::min<double>(std::round(seconds * kFramesPerSecond), std::numeric_limits<int>::max()));
}

Driver::~Driver() {
  // The clock set at the start reads `elapsed` through `this`. One frozen at its last value takes
  // its place, so that later readers do not reach into a destroyed driver.
  Time::SetRealClock([now = Time::Real()] { return now; });
}

int Driver::Play() {
  StartGame();
  try {
    PlayLines();
  } catch (const ProcessEnded&) {
  } catch (const std::exception& error) {
    fmt::print(stderr, "varrow-drive: {}: {}\n{}", Where(script, progress.line), error.what(), DescribeScreen());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

// The seed, the clocks and the file gates come before the boot, so that the game's first draws,
// times and writes already fall under them.
void Driver::StartGame() {
  Random::Seed(Seed());
  Time::SetFrameCount(static_cast<int>(static_cast<uint64_t>(Seed()) % kFrameCountRange));
  Time::SetRealClock([this] { return static_cast<double>(elapsed) / kFramesPerSecond; });
  Calendar::Simulate(progress.clock);
  Files::SetWriteMode(Files::WriteMode::Immediate);
  // A fault armed in an earlier process still holds, and its count goes on from the number in the
  // progress.
  if (progress.fault) InstallFaultGates();
  if (run.options.size) Display::SetWindowSize(run.options.size->x, run.options.size->y);
  if (!run.openTimes.empty()) openTimes.emplace(run.openTimes, run.paced);

  Launch::RegisterTypes();
  RegisterFixtureTypes();
  Launch::MountAssets(run.options);
  home.emplace(run.options.home, run.seed);
  // A notification starts the game once; later starts are the player's own.
  Launch::InstallServices(*home, progress.process == 0 ? run.options.notification : std::nullopt);
  Boot::Start(run.options.scene);
}

void Driver::PlayLines() {
  if (const FollowedText* followed = progress.followed) {
    // An earlier process may have read lines already, so the script is built again from the text
    // kept in the progress.
    script = ReadScriptText(std::string(followed->text, followed->length), "stdin", 1);
  }
  // The allowed texts live in this process's error watch, so the `allow` lines already passed are
  // played again.
  for (size_t line = 0; line < progress.line; ++line) {
    if (script[line].verb == "allow") script[line].action(*this);
  }
  // Died at a fault in the middle of a line, the player finds the way back to the main menu and plays it again.
  if (std::exchange(progress.faultKilled, false)) {
    Arguments none("", {});
    Lines::Menu(none)(*this);
  }
  for (; progress.line < script.size() || ReadOn(); ++progress.line) {
    const ScriptLine& line = script[progress.line];
    // The errors of the start-up wait for the lines that allow them.
    if (line.verb != "allow") errors.Judge();
    line.action(*this);
    if (line.verb != "allow") errors.Judge();
  }
  QuitGame();
}

bool Driver::ReadOn() {
  FollowedText* followed = progress.followed;
  if (!followed) return false;
  // Text that yields no script line leaves the script as long as it was, and the next line is
  // read.
  while (progress.line == script.size()) {
    std::string text;
    char letter = 0;
    ssize_t got = 0;
    // Read byte by byte, so that nothing beyond the line is taken from the input and then lost
    // with this process.
    while ((got = read(STDIN_FILENO, &letter, 1)) == 1 || (got < 0 && errno == EINTR)) {
      if (got < 0) continue;
      if (letter == '\n') break;
      text += letter;
    }
    // A last line without a line break is still played; the end is reported at the next read.
    if (got <= 0 && text.empty()) {
      progress.inputEnded = true;
      return false;
    }
    text += '\n';
    if (followed->length + text.size() > FollowedText::kCapacity) throw LineError("the followed script is too long");
    std::ranges::copy(text, followed->text + followed->length);
    followed->length += text.size();
    for (ScriptLine& line : ReadScriptText(text, "stdin", ++followed->lines)) script.push_back(std::move(line));
  }
  return true;
}

void Driver::RunFrames(int count) {
  if (Application::Paused()) {
    elapsed += count;
    return;
  }
  for (int frame = 0; frame < count; ++frame) {
    ++elapsed;
    if (openTimes) {
      openTimes->RunFrame([] { Application::RunFrame(1.0 / kFramesPerSecond); }, progress.line);
    } else {
      Application::RunFrame(1.0 / kFramesPerSecond);
    }
    errors.Judge();
    // Comes before the check below, so an ignored request never gets there.
    if (ignoresQuitRequests) Application::CancelQuitRequest();
    if (!Application::QuitRequested()) continue;

    // RunUntil is waiting for something that can no longer come, so here the quit is an error and
    // not a regular end.
    if (waiting) throw LineError("the game quit meanwhile");
    Log::Info("The game asked to quit");
    QuitGame();
    EndProcess(0);
  }
}

void Driver::RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }

bool Driver::RunUntil(const std::function<bool()>& done, double limitSeconds) {
  // `done` is asked once more after the last frame: a limit of 2 frames asks up to three times.
  for (int left = FramesIn(limitSeconds); !done(); --left) {
    if (left == 0) return false;
    waiting = true;
    RunFrames();
    waiting = false;
  }
  return true;
}

void Driver::Touched() {
  if (openTimes) openTimes->Touched();
}

void Driver::SetBackground(bool background) {
  if (background) Input::Cancel();
  Application::SetPaused(background);
}

void Driver::RequireForeground() const {
  if (Application::Paused()) throw LineError("the game is in the background");
}

void Driver::QuitGame() {
  Log::Info("The game quits");
  Application::Quit();
  errors.Judge();
}

void Driver::EndProcess(double secondsAway) {
  HandOver(secondsAway);
  throw ProcessEnded();
}

void Driver::Kill(double secondsAway) {
  HandOver(secondsAway);
  progress.killed = true;
  std::raise(SIGKILL);
  // Only reached if the signal did not end the process; it keeps the promise not to return.
  std::abort();
}

void Driver::HandOver(double secondsAway) {
  errors.Judge();
  progress.clock = Calendar::Now().AddSeconds(secondsAway);
  ++progress.line;
}

void Driver::ArmFault(Fault fault) {
  progress.fault = fault;
  // Reset before the gates are in place, so the next operation is number 1.
  progress.operations = 0;
  InstallFaultGates();
}

void Driver::InstallFaultGates() {
  Files::SetWriteGate(
      [this](Files::WriteStep step, const std::string& path) { return CountOperation(EnumName(step), path); });
  Files::SetOperationGate([this](Files::Operation operation, const std::string& path) {
    return CountOperation(EnumName(operation), path);
  });
}

int Driver::CountOperation(std::string_view what, const std::string& path) {
  const Fault& fault = *progress.fault;
  const int64_t number = ++progress.operations;
  const std::string file =
      std::filesystem::path(path).lexically_relative(std::filesystem::absolute(run.options.home)).string();
  // Operations are numbered from 1, so a fault numbered 0 never strikes and only lists them.
  if (fault.number == 0) {
    fmt::print("file operation {}: {} {}\n", number, what, file);
    std::fflush(stdout);  // before a kill can lose it
  }
  if (number != fault.number) return 0;
  if (!fault.kill) {
    Log::Info("File operation {} fails: {} {}", number, what, file);
    return fault.error;
  }
  Log::Info("Killed before file operation {}: {} {}", number, what, file);
  // Stored before the signal, as nothing runs after it. Unlike in HandOver the line stays, so the
  // next process plays the interrupted one again.
  progress.clock = Calendar::Now();
  progress.killed = progress.faultKilled = true;
  std::raise(SIGKILL);
  std::abort();
}

int64_t Driver::Seed() const {
  // Unsigned arithmetic wraps where signed would overflow. Process 0 gets the run's own seed.
  return static_cast<int64_t>(static_cast<uint64_t>(run.seed) + kSeedStride * progress.process);
}

std::filesystem::path Driver::PictureFile(const std::filesystem::path& named) const {
  // With a pictures folder `out`, the name `a/b.png` becomes `out/b.png`.
  return run.pictures.empty() ? named : run.pictures / named.filename();
}
