/*
 * Splits the words into commands when the line is parsed and runs them in order later; the first
 * one that no command takes ends the line with an error, and those before it have already run.
 */
#include "driver/driver.h"
#include "driver/lines/lines.h"
#include "engine/core/strings.h"
#include "game/framework/runtime/console_commands.h"

namespace Lines {

// Commands separated by ";" all run before the next frame.
Action Console(Arguments& arguments) {
  return [commands = Strings::Split(arguments.Rest("WORDS"), ';', Strings::EmptyPieces::Drop)](Driver& driver) {
    driver.RequireForeground();
    for (const std::string& command : commands) {
      if (!Quorvel::ConsoleCommands::Run(Strings::Trim(command))) {
        throw LineError("no command takes the words \"" + Strings::Trim(command) + "\" (see \"console help\")");
      }
    }
    driver.RunFrames();
  };
}

}  // namespace Lines
