#pragma once

#include <functional>
#include <string>
#include <vector>

class Driver;

// What a line does when its turn comes. It throws a LineError when it fails.
using Action = std::function<void(Driver&)>;

struct ScriptLine {
  std::string where;  // "tour.scenario:12: tap playButton"
  std::string verb;
  Action action;
};

using Script = std::vector<ScriptLine>;

// Names that line, or the script's end.
std::string Where(const Script& script, size_t line);

// Reads a whole script with its includes, "-" being standard input, so that a slip in its last line shows before the
// first one runs. Throws a LineError that names the file and the line.
Script ReadScript(const std::string& file);

// Reads the lines of a text that came bit by bit, numbering them from `firstNumber`: what a followed script has sent.
Script ReadScriptText(const std::string& text, const std::string& name, int firstNumber);
