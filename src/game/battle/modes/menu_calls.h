#pragma once

// What a battle asks of the menus once it is over. The menus sit above the battle, so they install their answers
// at start-up; a call before that is logged as an error and does nothing.
namespace Varrow::MenuCalls {

struct Answers {
  void (*openMain)() = nullptr;   // the main screen, even while the tabs ignore taps
  void (*openTrial)() = nullptr;  // the trials' screen
  void (*refresh)() = nullptr;    // the tab bar with its locks, and the menu music
};

void Install(const Answers& answers);

void OpenMain();
void OpenTrial();
void Refresh();

}  // namespace Varrow::MenuCalls
