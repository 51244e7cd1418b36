#include "driver/driver.h"
#include "driver/lines/lines.h"
#include "game/framework/runtime/console_commands.h"

namespace Lines {

Action Console(Arguments& arguments) {
  return [words = arguments.Rest("WORDS")](Driver& driver) {
    driver.RequireForeground();
    if (!Quorvel::ConsoleCommands::Run(words)) throw LineError("no command takes these words (see \"console help\")");
    driver.RunFrames();
  };
}

}  // namespace Lines
