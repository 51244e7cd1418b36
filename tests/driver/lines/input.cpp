/*
 * Turns touches, the back key and typed text into actions. The arguments are read when the line is
 * parsed, and the input is given when the action runs. Touches go through Finger, while the back
 * key and text go straight to Input, so those two require the foreground and run a frame
 * themselves.
 */
#include "engine/canvas/input.h"

#include "driver/driver.h"
#include "driver/finger.h"
#include "driver/lines/lines.h"
#include "driver/target.h"

namespace Lines {

Action Tap(Arguments& arguments) {
  return [target = Target(arguments)](Driver& driver) { Finger::Tap(driver, target.AwaitTapPoint(driver)); };
}

Action Press(Arguments& arguments) {
  return [point = arguments.Point()](Driver& driver) { Finger::Press(driver, point); };
}

Action Move(Arguments& arguments) {
  return [point = arguments.Point()](Driver& driver) { Finger::Move(driver, point); };
}

Action Release(Arguments&) { return Finger::Release; }

Action Back(Arguments&) {
  return [](Driver& driver) {
    driver.RequireForeground();
    Input::Back();
    driver.Touched();
    driver.RunFrames();
  };
}

// In a quoted text, "\n" is the Enter key.
Action Type(Arguments& arguments) {
  const std::string text = arguments.AtQuote() ? arguments.Quoted("TEXT") : arguments.Rest("TEXT");
  return [text](Driver& driver) {
    driver.RequireForeground();
    // "a", a line break and "b" give a, Enter, b. Empty pieces type nothing, and the loop stops
    // once find gives npos.
    for (size_t start = 0, end = 0; end != text.npos; start = end + 1) {
      end = text.find('\n', start);
      if (const std::string typed = text.substr(start, end - start); !typed.empty()) Input::Type(typed);
      if (end != text.npos) Input::PressKey(Input::Key::Enter);
    }
    driver.RunFrames();
  };
}

}  // namespace Lines
