/*
 * Turns script text into a flat list of lines, each with its place, verb and parsed action.
 * Included files are read recursively, and their lines land in the list where the include stood.
 * Everything is parsed before the list is returned, so an error in any line means that no list
 * comes back at all.
 */
#include "driver/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "driver/arguments.h"
#include "driver/lines/lines.h"

namespace fs = std::filesystem;

namespace {

class ScriptReader {
 public:
  void ReadFile(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream || fs::is_directory(file)) throw LineError(fmt::format("cannot read the script \"{}\"", file.string()));
    // Compares the files themselves, not their spelling, so a link or a detour through ".." is
    // recognised too. `reading` holds just the chain of files still open: including one file twice
    // in a row is allowed, a cycle is not.
    const auto same = [&](const fs::path& other) { return fs::equivalent(file, other); };
    if (std::ranges::any_of(reading, same)) throw LineError(fmt::format("\"{}\" includes itself", file.string()));
    reading.push_back(file);
    Read(stream, file.string(), file.parent_path());
    reading.pop_back();
  }

  void Read(std::istream& stream, const std::string& name, const fs::path& folder, int firstNumber = 1) {
    std::string text;
    for (int number = firstNumber; std::getline(stream, text); ++number) {
      if (text.ends_with('\r')) text.pop_back();
      const std::string where = fmt::format("{}:{}: {}", name, number, text);
      try {
        ReadLine(Arguments(text, folder), where);
      } catch (const LineError& error) {
        // Each level of include adds its own place in front, so a message reads from the outermost
        // script inwards: "a:3: include b: b:5: tap x: ...".
        throw LineError(fmt::format("{}: {}", where, error.what()));
      }
    }
  }

  Script script;

 private:
  void ReadLine(Arguments arguments, const std::string& where) {
    if (arguments.AtEnd()) return;
    const std::string verb = arguments.Word("the first word");
    if (verb == "include") {
      ReadFile(arguments.InputFile());
    } else {
      script.push_back({where, verb, Lines::Parse(verb, arguments)});
    }
    arguments.ExpectEnd();
  }

  std::vector<fs::path> reading;
};

}  // namespace

std::string Where(const Script& script, size_t line) {
  // An index equal to the size is valid: it is where a run stands after its last line.
  return line < script.size() ? script[line].where : "at the end of the script";
}

Script ReadScript(const std::string& file) {
  ScriptReader reader;
  if (file == "-") {
    reader.Read(std::cin, "stdin", {});
  } else {
    reader.ReadFile(file);
  }
  // A member of a local is not moved implicitly, so without std::move the whole list would be
  // copied.
  return std::move(reader.script);
}

Script ReadScriptText(const std::string& text, const std::string& name, int firstNumber) {
  ScriptReader reader;
  std::istringstream stream(text);
  reader.Read(stream, name, {}, firstNumber);
  return std::move(reader.script);
}
