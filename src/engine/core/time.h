#pragma once

#include <functional>

enum class Clock { Scaled, Unscaled };

// The frame's clocks, in seconds. Inside a physics step Delta() and Now() are those of the step.
namespace Time {

inline constexpr float kPhysicsStep = 0.02f;
inline constexpr float kLongestFrame = 0.1f;  // after a hitch the game slows down rather than jumps

float Delta(Clock clock = Clock::Scaled);
float UnscaledDelta();
double Now(Clock clock = Clock::Scaled);
double UnscaledNow();
double Real();  // since start-up, read at the moment of the call
int FrameCount();

float Scale();
// Counts from the next frame, but 0 stops physics steps at once. A scale below 0 or above 100 is logged and refused.
void SetScale(float scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);  // never more than 60

float PhysicsBlend();  // how far this frame lies between the last physics step (0) and the next (1)

// For whoever runs the frames.
void SetRealClock(std::function<double()> seconds);
void SetFrameCount(int count);
void BeginFrame(double elapsed);
bool BeginPhysicsStep();  // false when no step is due
void EndPhysicsStep();

}  // namespace Time
