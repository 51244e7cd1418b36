#pragma once

#include <string>

#include "engine/core/event.h"

// The application root: the session's start and end, and a new player's starting state. Its hubs are in app_events.h
// and its ids in app_ids.h.
namespace Varrow::App {

// The start-up hook. When loading completes it creates the root object, which answers the back key, and starts the
// session.
void RuntimeInitialize();
void AddConsoleCommands();

// The only place where a new day is noticed: a run across midnight keeps its day.
void OnLoadCompleted();
void OnFirstSession();

// The last frame is over and the final save is next: whatever a popup would hand out must be granted at once.
bool IsQuitting();

// The test dashboards show and hide on it.
inline constinit Event<bool> OnTestModeChanged;

}  // namespace Varrow::App
