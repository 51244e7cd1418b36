/*
 * Keeps scaled, unscaled and physics time in one set of clocks. A frame starts with BeginFrame,
 * which moves the first two on; then BeginPhysicsStep is called until it returns false, with
 * EndPhysicsStep after each step. Physics time thus catches up with scaled time in fixed steps,
 * and what is left over carries into the next frame.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/log.h"

namespace Time {
namespace {

constexpr int kHighestFrameRate = 60;
constexpr float kHighestScale = 100;
// A double, since the float 0.02 is slightly off and the error would add up over many steps.
constexpr double kExactPhysicsStep = 0.02;
// Sums of frame times can fall a hair short of a step's end; without this slack such a step would
// wait for another frame.
constexpr double kRoundingSlack = 1e-9;

struct Clocks {
  double scaled = 0;
  double unscaled = 0;
  double physics = 0;  // the scaled time that physics has been simulated up to
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int frame = 0;
  int targetFrameRate = kHighestFrameRate;
  bool inPhysicsStep = false;
};

// Initialized at compile time, so it is ready for static initializers in other files.
constinit Clocks clocks;

std::function<double()>& RealClock() {
  static std::function<double()> clock = [start = std::chrono::steady_clock::now()] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  return clock;
}

}  // namespace

float Delta(Clock clock) {
  if (clock == Clock::Unscaled) return clocks.unscaledDelta;
  return clocks.inPhysicsStep ? kPhysicsStep : clocks.delta;
}

double Now(Clock clock) {
  if (clock == Clock::Unscaled) return clocks.unscaled;
  return clocks.inPhysicsStep ? clocks.physics : clocks.scaled;
}

float UnscaledDelta() { return Delta(Clock::Unscaled); }
double UnscaledNow() { return Now(Clock::Unscaled); }
double Real() { return RealClock()(); }
int FrameCount() { return clocks.frame; }
float Scale() { return clocks.scale; }

void SetScale(float scale) {
  // Above the highest, a frame would owe more physics steps than it can ever run.
  if (!(scale >= 0 && scale <= kHighestScale)) {
    return Log::Error("Time scale {} refused: it must be from 0 to {}", scale, kHighestScale);
  }
  clocks.scale = scale;
}

int TargetFrameRate() { return clocks.targetFrameRate; }

void SetTargetFrameRate(int framesPerSecond) {
  clocks.targetFrameRate = framesPerSecond > 0 ? std::min(framesPerSecond, kHighestFrameRate) : kHighestFrameRate;
}

float PhysicsBlend() {
  // With scaled time 1.03 and physics time 1.02 this gives 0.5. The clamp covers physics running
  // ahead by the slack, and steps left owing when the scale drops to 0.
  return static_cast<float>(std::clamp((clocks.scaled - clocks.physics) / kExactPhysicsStep, 0.0, 1.0));
}

void SetRealClock(std::function<double()> seconds) { RealClock() = std::move(seconds); }
void SetFrameCount(int count) { clocks.frame = count; }

void BeginFrame(double elapsed) {
  // At scale 1 the longest frame owes about five physics steps, however long the real pause was.
  elapsed = std::clamp<double>(elapsed, 0, kLongestFrame);
  ++clocks.frame;
  clocks.unscaled += elapsed;
  clocks.scaled += elapsed * clocks.scale;
  clocks.unscaledDelta = static_cast<float>(elapsed);
  clocks.delta = static_cast<float>(elapsed * clocks.scale);
}

bool BeginPhysicsStep() {
  if (clocks.scale == 0 || clocks.physics + kExactPhysicsStep > clocks.scaled + kRoundingSlack) return false;
  // Time moves on before the step runs, so Now() inside it is the step's end. From physics 0 and
  // scaled 0.05, steps run at 0.02 and 0.04, and the next is refused because 0.06 is not reached.
  clocks.physics += kExactPhysicsStep;
  clocks.inPhysicsStep = true;
  return true;
}

void EndPhysicsStep() { clocks.inPhysicsStep = false; }

}  // namespace Time
