#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/boot.h"

struct LaunchOptions {
  std::string home;                 // empty for the program's default
  std::optional<glm::ivec2> size;   // of the window
  std::vector<std::string> assets;  // a later folder lies over an earlier one; none for the shipped folder
  std::string scene{Boot::kFirstScene};
  std::optional<std::string> notification;  // the data of the notification that started the game
  bool checkAssets = false;
};

// An option that a program takes beside the game's own. A name without dashes is a positional argument; one without a
// value name is a flag, whose `take` is given an empty text.
struct ExtraOption {
  std::string name;
  std::string valueName;
  std::string help;
  std::function<bool(const std::string&)> take;  // answers false for a value that it cannot use
};

// Answers none after it has printed the help or the version. Throws a LaunchError that names a bad option.
std::optional<LaunchOptions> ParseCommandLine(int argc, const char* const* argv, const std::string& program,
                                              const std::string& description,
                                              const std::vector<ExtraOption>& extras = {});
