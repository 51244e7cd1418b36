#pragma once

#include <string_view>

#include "driver/arguments.h"
#include "driver/script.h"

class Driver;

// The lines of a script. Each function reads its arguments and answers what the line will do. A new line is one
// function here and one row in the table of lines.cpp.
namespace Lines {

Action Parse(std::string_view verb, Arguments& arguments);

// time.cpp
Action Wait(Arguments& arguments);
Action Await(Arguments& arguments);
Action MoveClock(Arguments& arguments);

// input.cpp
Action Tap(Arguments& arguments);
Action Press(Arguments& arguments);
Action Move(Arguments& arguments);
Action Release(Arguments& arguments);
Action Back(Arguments& arguments);
Action Type(Arguments& arguments);

// life.cpp
Action Background(Arguments& arguments);
Action Foreground(Arguments& arguments);
Action Quit(Arguments& arguments);
Action Kill(Arguments& arguments);
Action WriteHomeFile(Arguments& arguments);

// faults.cpp
Action Fail(Arguments& arguments);
Action Fault(Arguments& arguments);

// checks.cpp
Action State(Arguments& arguments);
Action Expect(Arguments& arguments);
Action Allow(Arguments& arguments);

// Each in a file of its name.
Action Scroll(Arguments& arguments);
Action Console(Arguments& arguments);
Action Autoplay(Arguments& arguments);
Action Menu(Arguments& arguments);
Action Monkey(Arguments& arguments);
Action LayProfile(Arguments& arguments);  // profile.cpp
Action Screenshot(Arguments& arguments);

// autoplay.cpp: the bot plays the battle under way until it has a result, for SECONDS at most.
bool BattleRunning();
void PlayBattle(Driver& driver, double seconds, bool still);

}  // namespace Lines
