#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "desktop/command_line.h"
#include "driver/script.h"
#include "engine/core/date_time.h"

// A script with all that decides how it plays out.
struct Run {
  LaunchOptions options;
  Script script;
  int64_t seed = 0;
  DateTime clock{2026, 3, 10, 9};
  std::filesystem::path pictures;   // where screenshots go instead of their own folder, if given
  std::filesystem::path openTimes;  // where the time each screen and popup takes to open is written, if given
  bool follow = false;              // the script comes from standard input line by line, as it is played
  bool paced = false;               // with open times: each frame takes at least its 1/60 s of the wall clock
};

// The text that a followed script has sent so far. It lies in shared memory, so that a restarted game reads it again.
struct FollowedText {
  static constexpr size_t kCapacity = size_t{64} << 20;
  size_t length = 0;
  int lines = 0;
  char text[kCapacity];
};

// A file operation that is to fail, counted over all the processes of a run.
struct Fault {
  int64_t number = 0;  // of the operation, from 1; 0 only counts them
  bool kill = false;   // the process dies just before it
  int error = 0;       // or else it fails with this
};

// How far a run has come. It lies in memory that outlives each process of the game.
struct Progress {
  size_t line = 0;  // the one being played, or the one at which the next process goes on
  DateTime clock;   // at which that process starts
  int process = 0;
  bool killed = false;               // the process ended as the script said, though by a signal
  FollowedText* followed = nullptr;  // for a followed script
  bool inputEnded = false;           // of a followed script
  std::optional<Fault> fault;        // armed by the script
  int64_t operations = 0;            // since it was armed
  bool faultKilled = false;          // the process died at the fault, in the middle of a line
};

// Plays the script, in a new process for each start of the game. Answers the exit status. Call it before anything of
// the engine is used: every process must begin as fresh as the first.
int PlayScript(Run run);
