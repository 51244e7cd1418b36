// The debug console's command line: each line of the input is typed and run, against commands of every parameter
// type that the console knows, as the game's own modules add them.
#include <string>
#include <string_view>

#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "fuzz/fuzz_support.h"
#include "game/debug/console/console.h"
#include "game/framework/runtime/console_commands.h"

namespace {

using namespace Quorvel;

void None() {}
void Flag(bool) {}
void Number(int) {}
void Fraction(float) {}
void Word(const std::string&) {}
void View(std::string_view) {}
void Several(int, float, bool, const std::string&) {}
void Throws(int value) {
  if (value < 0) throw std::invalid_argument("negative");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzzing::Start();
  Console::AddConsoleCommands();
  ConsoleCommands::Add({"fuzz", "none"}, &None);
  ConsoleCommands::Add({"fuzz", "flag"}, &Flag, {"on"});
  ConsoleCommands::Add({"Fuzz", "Number"}, &Number, {"value"});
  ConsoleCommands::Add({"fuzz", "fraction"}, &Fraction, {"value"});
  ConsoleCommands::Add({"fuzz", "word"}, &Word, {"text"});
  ConsoleCommands::Add({"fuzz", "view"}, &View, {"text"});
  ConsoleCommands::Add({"fuzz", "several"}, &Several, {"id", "scale", "on", "name"});
  ConsoleCommands::Add({"fuzz", "throws"}, &Throws, {"value"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = Fuzzing::Text(data, size);
  for (const std::string& line : Strings::Split(input, '\n')) Console::RunCommand(line);
  // What the commands wrote goes, such as saved logs, so that the next input starts from an empty home again.
  Files::DeliverResults();
  Files::ClearFolder(Files::CacheFolder());
  Files::ClearFolder(Files::DataFolder());
  return 0;
}
