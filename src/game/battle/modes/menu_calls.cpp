/*
 * Passes the battle's requests to whichever menu functions were installed last, and logs an error
 * for one that is null.
 */
#include "game/battle/modes/menu_calls.h"

#include "engine/core/log.h"

namespace Varrow::MenuCalls {
namespace {

// Created on first use, so Install does not depend on the order in which globals are initialised.
Answers& Installed() {
  static Answers answers;
  return answers;
}

void Ask(void (*answer)(), const char* what) {
  if (answer) {
    answer();
  } else {
    Log::Error("The battle asked the menus to {0}, but no menus are installed", what);
  }
}

}  // namespace

void Install(const Answers& answers) { Installed() = answers; }

void OpenMain() { Ask(Installed().openMain, "open the main screen"); }
void OpenTrial() { Ask(Installed().openTrial, "open the trials"); }
void Refresh() { Ask(Installed().refresh, "refresh"); }

}  // namespace Varrow::MenuCalls
