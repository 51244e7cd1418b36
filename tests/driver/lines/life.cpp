#include "driver/driver.h"
#include "driver/lines/lines.h"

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

}  // namespace Lines
