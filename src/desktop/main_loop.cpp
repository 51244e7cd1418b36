/*
 * Turns SDL's events and the clock into the game's input, pauses and frames. Each turn first
 * empties the event queue, which may change the pause, and only then chooses between a frame and
 * an idle wait. Focus and minimising are kept as two flags that UpdatePause joins into one pause,
 * and the signal handler shares nothing with the loop but an atomic flag.
 */
#include "desktop/main_loop.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "desktop/window.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/runtime/application.h"

namespace {

using std::chrono::steady_clock;

constexpr int kIdleMilliseconds = 200;  // a signal does not always end the wait for an event

std::atomic<bool> signalled = false;

// The handler does no more than set the flag, as little else is allowed inside a signal. Turn
// reads it, so a signal that comes while the game is still booting ends the loop at its first
// turn.
void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { signalled = true; };
  // Interrupted system calls are resumed rather than failing with EINTR in code that does not
  // expect it.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

MainLoop::MainLoop(const Window& window) : window(window), lastFrame(steady_clock::now()), nextFrame(lastFrame) {
  CatchQuitSignals();
}

void MainLoop::Run() {
  while (Turn()) {
  }
  Application::Quit();
}

// The quit flags are read after the events, so that closing the window draws no further frame, and
// the game's own request after the frame that may have made it.
bool MainLoop::Turn() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  if (closed || signalled) return false;
  Application::Paused() ? Idle() : RunFrame();
  return !Application::QuitRequested();
}

void MainLoop::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window);
      break;
    case SDL_RENDER_DEVICE_RESET:
      Graphics::ResetDevice();
      break;
    default:
      // Input is dropped in a pause, key releases included, which is why UpdatePause forgets the
      // held keys.
      if (!Application::Paused()) HandleInput(event);
  }
}

// SDL reports the first touch as the mouse too.
void MainLoop::HandleInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::Press(window.ToPixels(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::Release();
      break;
    case SDL_MOUSEMOTION:
      Input::Move(window.ToPixels(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      Input::Wheel({event.wheel.preciseX, event.wheel.preciseY});
      break;
    case SDL_TEXTINPUT:
      Input::Type(event.text.text);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      keyboard.Handle(event.key);
      break;
  }
}

void MainLoop::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // Gaining the focus also clears the minimised flag, so the game resumes even if no restore
      // event comes.
      focused = true;
      minimised = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused = false;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised = false;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Graphics::SyncWindowSize();
      needsRedraw = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      needsRedraw = true;
      break;
  }
  UpdatePause();
}

void MainLoop::UpdatePause() {
  const bool paused = !focused || minimised;
  // Only a real change goes on. Losing the focus and then being minimised pauses once, and
  // restoring without the focus stays paused.
  if (paused == Application::Paused()) return;
  if (paused) {
    keyboard.ForgetHeldKeys();
    Input::Cancel();
  }
  Application::SetPaused(paused);
  // Without this the first frame after a ten-minute pause would be told that 600 seconds had
  // passed.
  lastFrame = nextFrame = steady_clock::now();
}

void MainLoop::RunFrame() {
  const Moment now = steady_clock::now();
  Application::RunFrame(std::chrono::duration<double>(now - lastFrame).count());
  // This is the time at which the frame began, so the next step also covers this frame's work and
  // sleep.
  lastFrame = now;
  Guarded(Graphics::DrawFrame);
  needsRedraw = false;

  // Frames are due on a fixed beat, so that late wake-ups do not add up; after a hitch the beat starts anew.
  const auto period = steady_clock::duration(std::chrono::seconds(1)) / Time::TargetFrameRate();
  // At 60 frames a second the period is about 16.7 ms. If the last beat was at 100 ms and the work
  // ends at 110, the next is at 116.7; if it ends at 150, the beat becomes 150 and there is no
  // sleep.
  nextFrame = std::max(nextFrame + period, steady_clock::now());
  std::this_thread::sleep_until(nextFrame);
}

void MainLoop::Idle() {
  // The exchange comes first, so a request is spent even while minimised. Layout is run here
  // because a paused game has no RunFrame to follow a new window size.
  if (std::exchange(needsRedraw, false) && !minimised) {
    Guarded(Canvas::LayOutAll);
    Guarded(Graphics::DrawFrame);
  }
  // With a null event SDL leaves what arrived in the queue, for the next turn to handle. A signal
  // is noticed after 200 ms at the latest.
  SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
}
