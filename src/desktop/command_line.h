#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

struct LaunchOptions {
  std::string home;                 // empty for the program's default
  std::optional<glm::ivec2> size;   // of the window
  std::vector<std::string> assets;  // never empty; a later folder lies over an earlier one
  std::string scene;
  std::optional<std::string> notification;  // the data of the notification that started the game
  bool checkAssets = false;
};

// An option that a program takes beside the game's own. A name without dashes is a positional argument.
struct ExtraOption {
  std::string name;
  std::string valueName;
  std::string help;
  std::function<void(const std::string&)> take;  // throws a LaunchError that says what a good value looks like
};

// Answers none after it has printed the help or the version. Throws a LaunchError that names a bad option.
std::optional<LaunchOptions> ParseCommandLine(int argc, const char* const* argv, const std::string& program,
                                              const std::string& description, std::vector<ExtraOption> extras = {});
