#pragma once

#include <chrono>

#include "desktop/keyboard.h"

class Window;
union SDL_Event;
struct SDL_WindowEvent;

// Runs a started game in its window: events in, frames out. Losing the focus or being minimised is the phone's pause.
class MainLoop {
 public:
  // From here on SIGINT and SIGTERM ask for an orderly quit.
  explicit MainLoop(const Window& window);

  // Until the window is closed, a signal comes or the game asks to quit. Then it quits the game.
  void Run();
  // One turn of it: the waiting events, then a frame or, in a pause, a short sleep. Answers false when it is time to
  // quit.
  bool Turn();

 private:
  using Moment = std::chrono::steady_clock::time_point;

  void Handle(const SDL_Event& event);
  void HandleInput(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void UpdatePause();
  void RunFrame();
  void Idle();

  const Window& window;
  Keyboard keyboard;
  Moment lastFrame;
  Moment nextFrame;
  bool focused = true;  // a display without a window manager may never say so
  bool minimised = false;
  bool closed = false;
  bool needsRedraw = false;
};
