/*
 * Finds the function for a script line by its first word and lets it read the rest, which gives
 * the action to run later.
 */
#include "driver/lines/lines.h"

#include <fmt/format.h>

namespace Lines {
namespace {

struct Row {
  std::string_view verb;
  Action (*parse)(Arguments&);
};

// Verbs must differ, since the search stops at the first row that matches.
constexpr Row kLines[] = {
    {"wait", Wait},
    {"await", Await},
    {"tap", Tap},
    {"press", Press},
    {"move", Move},
    {"release", Release},
    {"scroll", Scroll},
    {"back", Back},
    {"type", Type},
    {"background", Background},
    {"foreground", Foreground},
    {"quit", Quit},
    {"kill", Kill},
    {"profile", LayProfile},
    {"home", WriteHomeFile},
    {"clock", MoveClock},
    {"console", Console},
    {"autoplay", Autoplay},
    {"menu", Menu},
    {"monkey", Monkey},
    {"state", State},
    {"expect", Expect},
    {"screenshot", Screenshot},
    {"allow", Allow},
    {"fail", Fail},
    {"fault", Fault},
};

}  // namespace

Action Parse(std::string_view verb, Arguments& arguments) {
  std::string known;
  for (const Row& row : kLines) {
    if (row.verb == verb) return row.parse(arguments);
    known += fmt::format("{}, ", row.verb);
  }
  // By now every row has been passed, so the list is complete; "include" has no row and is added
  // by hand.
  throw LineError(fmt::format("unknown line \"{}\" (known: {}include)", verb, known));
}

}  // namespace Lines
