/*
 * Lets a script pass time, wait for a screen or popup, or shift the calendar.
 */
#include <fmt/format.h>

#include "driver/driver.h"
#include "driver/lines/lines.h"
#include "engine/assets/types.h"
#include "engine/core/date_time.h"
#include "game/framework/states/game_manager.h"

namespace Lines {
namespace {

constexpr double kAwaitSeconds = 30;

// A popup hides the screen beneath it: while one is open, only its own class name matches.
bool IsOnTop(const std::string& className) {
  const auto popup = Quorvel::GameManager::CurrentPopup();
  const auto top = popup ? popup : Quorvel::GameManager::CurrentState();
  return top && top->ClassName() == className;
}

}  // namespace

Action Wait(Arguments& arguments) {
  return [seconds = arguments.Seconds()](Driver& driver) { driver.RunSeconds(seconds); };
}

Action Await(Arguments& arguments) {
  const std::string className = arguments.Word("CLASS");
  const double limit = arguments.Seconds(kAwaitSeconds);
  return [=](Driver& driver) {
    if (driver.RunUntil([&] { return IsOnTop(className); }, limit)) return;
    // The hint tells a misspelt class, which could never come, from one that was merely late.
    throw LineError(fmt::format("{} was not on top within {} s{}", className, limit,
                                Types::FindComponent(className) ? "" : ": there is no such class"));
  };
}

Action MoveClock(Arguments& arguments) {
  // This shifts the calendar at once and runs no frames, unlike Wait, which plays the seconds
  // through.
  return [seconds = arguments.Number("SECONDS")](Driver&) { Calendar::Shift(TimeSpan::FromSeconds(seconds)); };
}

}  // namespace Lines
