/*
 * Moves the game between foreground and background, ends its process, or changes a file of its
 * home between two processes.
 */
#include <fstream>

#include "driver/driver.h"
#include "driver/lines/lines.h"
#include "engine/platform/files.h"

namespace Lines {

Action Background(Arguments&) {
  return [](Driver& driver) { driver.SetBackground(true); };
}

Action Foreground(Arguments&) {
  return [](Driver& driver) { driver.SetBackground(false); };
}

Action Quit(Arguments& arguments) {
  return [away = arguments.Seconds(0)](Driver& driver) {
    driver.QuitGame();
    driver.EndProcess(away);
  };
}

Action Kill(Arguments& arguments) {
  return [away = arguments.Seconds(0)](Driver& driver) { driver.Kill(away); };
}

Action WriteHomeFile(Arguments& arguments) {
  const std::string file = arguments.Word("a file of the home");
  return [file, text = arguments.Rest("its text")](Driver& driver) {
    // The game quits before the file is written, so that nothing saved on the way out can replace
    // the text.
    driver.QuitGame();
    const std::filesystem::path path = std::filesystem::path(Files::DataFolder()).parent_path() / file;
    std::filesystem::create_directories(path.parent_path());
    // Without the flush a short text could still be in the buffer when the stream is tested, and a
    // failed write would go unnoticed.
    if (!(std::ofstream(path) << text << std::flush)) throw LineError("cannot write " + path.string());
    driver.EndProcess(0);
  };
}

}  // namespace Lines
