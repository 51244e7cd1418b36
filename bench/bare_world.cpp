/*
 * Steps a Box2D world without gravity in which equal discs chase a moving point and shove one
 * another aside. The first steps go untimed, so that the crowd can close in; the processor time of
 * the rest, divided by the simulated seconds, is the result. The seed is fixed, so the same
 * arguments give the same starting layout.
 */
#include "bare_world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <ctime>
#include <numbers>
#include <random>
#include <vector>

#include "crowd_battle.h"

namespace {

// As the game's: its step, its iterations and an enemy's disc, mass and speed.
constexpr float kStep = 0.02f;
constexpr int kVelocityIterations = 3;
constexpr int kPositionIterations = 1;
constexpr float kRadius = 0.55f;
constexpr float kSpeed = 1.8f;
constexpr float kTurnPerSecond = 30 * std::numbers::pi_v<float> / 180;
constexpr float kWalk = 3;  // of the point, in units a second

// Counts the processor time of the whole process, not the wall clock.
double ProcessorMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

double BarePhysicsMsPerSecond(int discs, float warmSeconds, int seconds, float spread) {
  b2World world({0, 0});
  world.SetAllowSleeping(false);
  std::mt19937 random(1);
  std::uniform_real_distribution<float> unit(0, 1);
  b2CircleShape circle;
  circle.m_radius = kRadius;
  b2FixtureDef fixture;
  fixture.shape = &circle;
  // One over the disc's area, so that a body weighs 1 whatever the radius.
  fixture.density = 1 / (std::numbers::pi_v<float> * kRadius * kRadius);
  const float field = SpawnRing(discs, spread);  // as in the battles
  std::vector<b2Body*> bodies;
  for (int i = 0; i < discs; ++i) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.fixedRotation = true;
    // The root spreads the discs evenly by area: a draw of 0.25 gives half the radius, and that
    // inner disc holds a quarter of the area.
    const float distance = std::sqrt(unit(random)) * field;
    const float angle = 2 * std::numbers::pi_v<float> * unit(random);
    definition.position.Set(distance * std::cos(angle), distance * std::sin(angle));
    b2Body* body = world.CreateBody(&definition);
    body->CreateFixture(&fixture);
    bodies.push_back(body);
  }

  const int warmSteps = static_cast<int>(warmSeconds / kStep);
  const int steps = static_cast<int>(static_cast<float>(seconds) / kStep);
  b2Vec2 point(0, 0);
  double start = 0;
  for (int step = 0; step < warmSteps + steps; ++step) {
    if (step == warmSteps) start = ProcessorMs();
    const float heading = kTurnPerSecond * kStep * static_cast<float>(step);
    point += kWalk * kStep * b2Vec2(std::cos(heading), std::sin(heading));
    for (b2Body* body : bodies) {
      b2Vec2 towards = point - body->GetPosition();
      towards.Normalize();
      // Set afresh at each step, or the pushes of the last one would carry on as drift.
      body->SetLinearVelocity(kSpeed * towards);
    }
    world.Step(kStep, kVelocityIterations, kPositionIterations);
  }
  return (ProcessorMs() - start) / seconds;
}
