#pragma once

#include <functional>
#include <optional>

#include "desktop/home.h"
#include "driver/error_watch.h"
#include "driver/open_times.h"
#include "driver/run.h"

// One process of the game under a script: it starts the game, plays lines until one ends the process, and is what those
// lines act through.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;
  static int FramesIn(double seconds);

  Driver(const Run& run, Progress& progress) : run(run), progress(progress), script(run.script) {}
  ~Driver();

  int Play();  // answers the exit status

  // Time passes by frames of 1/60 s; in the background it passes without them. An error in the log fails the line. The
  // game's request to quit is granted, which ends the line and the process as `quit` would.
  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  // Asks before each frame. Answers false when the time is up.
  bool RunUntil(const std::function<bool()>& done, double limitSeconds);
  // Frames since the process began, counting the time in the background.
  int64_t Elapsed() const { return elapsed; }

  // The next frame takes a release of the finger or a key, which may open something.
  void Touched();

  void SetBackground(bool background);
  void RequireForeground() const;
  void IgnoreQuitRequests(bool ignore) { ignoresQuitRequests = ignore; }

  // The game saves and stops. Its files can be worked on afterwards.
  void QuitGame();
  // These end the process. If lines follow, the next one starts that much later.
  [[noreturn]] void EndProcess(double secondsAway);
  [[noreturn]] void Kill(double secondsAway);

  // From now on every file operation is counted, and the fault's own one fails.
  void ArmFault(Fault fault);

  ErrorWatch& Errors() { return errors; }
  int64_t Seed() const;  // of this process
  // Where a screenshot that the script names is written.
  std::filesystem::path PictureFile(const std::filesystem::path& named) const;

 private:
  struct ProcessEnded {};

  void StartGame();
  void PlayLines();
  // Of a followed script: reads standard input until the next line to play has come. Answers false at its end.
  bool ReadOn();
  void HandOver(double secondsAway);
  void InstallFaultGates();
  // Answers the error of the operation that the gates are asked about. Counting alone, it prints each.
  int CountOperation(std::string_view what, const std::string& path);

  const Run& run;
  Progress& progress;
  Script script;
  ErrorWatch errors;
  std::optional<Home> home;
  std::optional<OpenTimes> openTimes;
  int64_t elapsed = 0;
  bool ignoresQuitRequests = false;
  bool waiting = false;  // for something that a quit would keep from coming
};
