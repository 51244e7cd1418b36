#pragma once

#include <span>
#include <string>
#include <string_view>

// In the order they come. Resources and settings work from the first on.
enum class StartPhase { CodeLoaded, BeforeSplash, BeforeFirstScene, AfterFirstScene };

struct StartHook {
  StartPhase phase;
  void (*run)();
};

// The running game, as a shell drives it and as the game asks things of it.
namespace Application {

// Makes the engine's own classes known to the resource folder.
void RegisterEngineTypes();

// Runs the hooks phase by phase, each phase in the order given, and loads "Scenes/<scene>" before the last phase.
// What a hook throws is logged. Components made by then start in the first frame.
void Start(std::span<const StartHook> hooks, std::string_view scene);

// Everything in a frame but the drawing. `elapsed` is the real time since the last one, in seconds.
void RunFrame(double elapsed);

// The phone's pause and resume. Components hear of these, and of the quit, in execution order: that is how the game
// puts its save last.
void SetPaused(bool paused);
bool Paused();

// The shell quits after the frame.
void RequestQuit();
bool QuitRequested();
void CancelQuitRequest();
// Tells every component, once. No frame runs afterwards.
void Quit();

}  // namespace Application
