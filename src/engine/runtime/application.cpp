/*
 * Drives the running game: it runs the start hooks around the loading of the first scene, then
 * takes each frame through physics, input, steps, fibers, tweens, layout, destruction and audio in
 * a fixed order. One static state holds the paused, quit-requested and ended flags. A quit request
 * only raises a flag for the shell to read, while Quit sets `ended`, after which RunFrame and
 * SetPaused do nothing.
 */
#include "engine/runtime/application.h"

#include "engine/animation/clip_driver.h"
#include "engine/animation/tween.h"
#include "engine/animation/types.h"
#include "engine/assets/types.h"
#include "engine/audio/audio.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/input.h"
#include "engine/canvas/types.h"
#include "engine/physics/physics.h"
#include "engine/physics/types.h"
#include "engine/platform/platform.h"
#include "engine/render/types.h"
#include "engine/scene/fiber.h"
#include "engine/scene/layer_table.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/step_lists.h"
#include "engine/text/types.h"

namespace Application {
namespace {

struct State {
  bool paused = false;
  bool quitRequested = false;
  bool ended = false;
};

constinit State state;

// Each call scans the whole list, so hooks of different phases may be listed in any order.
void RunPhase(std::span<const StartHook> hooks, StartPhase phase) {
  for (const StartHook& hook : hooks) {
    if (hook.phase == phase) Guarded(hook.run);
  }
}

void RunStep(Step step) {
  // Whatever ran before this step may have enabled new components, and these need their OnStart
  // before they are stepped.
  LifeCycle::StartPending();
  StepLists::Run(step);
}

void RunPhysicsSteps() {
  while (Time::BeginPhysicsStep()) {
    Physics::BeginStep();
    RunStep(Step::Physics);
    Physics::Simulate();
    Time::EndPhysicsStep();
  }
  // Runs once a frame, even when no physics step was due.
  Physics::Interpolate();
}

}  // namespace

void RegisterEngineTypes() {
  Types::RegisterFile<TextAsset>(".txt");
  Types::Register<LayerTable>();
  Audio::RegisterTypes();
  RegisterPhysicsTypes();
  RegisterAnimationTypes();
  RegisterRenderTypes();
  RegisterTextTypes();
  RegisterCanvasTypes();
}

void Start(std::span<const StartHook> hooks, std::string_view scene) {
  RunPhase(hooks, StartPhase::CodeLoaded);
  RunPhase(hooks, StartPhase::BeforeSplash);
  RunPhase(hooks, StartPhase::BeforeFirstScene);
  Scene::Load(scene);
  RunPhase(hooks, StartPhase::AfterFirstScene);
}

void RunFrame(double elapsed) {
  if (state.ended) return;
  Time::BeginFrame(elapsed);
  Platform::BeginFrame();

  LifeCycle::StartPending();
  RunPhysicsSteps();

  Input::Deliver();

  RunStep(Step::Update);
  Fiber::RunDue(/*endOfFrame=*/false);
  RunStep(Step::LateUpdate);
  // Catches components that came during LateUpdate, so that they have started before tweens, clips
  // and layout run.
  LifeCycle::StartPending();

  Tween::AdvanceAll();
  ClipDriver::AdvanceAll();

  Canvas::LayOutAll();

  // render: particles and trails

  Fiber::RunDue(/*endOfFrame=*/true);
  LifeCycle::DestroyDue();
  Platform::EndFrame();
  Audio::Update();
}

void SetPaused(bool paused) {
  if (state.ended || std::exchange(state.paused, paused) == paused) return;
  Audio::SetSuspended(paused);
  LifeCycle::TellPaused(paused);
  // The flush follows the notice, so it comes after all that components did in OnApplicationPause.
  if (paused) Platform::Flush();
}

bool Paused() { return state.paused; }

void RequestQuit() { state.quitRequested = true; }
bool QuitRequested() { return state.quitRequested; }
void CancelQuitRequest() { state.quitRequested = false; }

void Quit() {
  // The flag is set before anyone is told, so a hook that calls Quit again returns here.
  if (std::exchange(state.ended, true)) return;
  LifeCycle::TellQuit();
  Platform::Flush();
}

}  // namespace Application
