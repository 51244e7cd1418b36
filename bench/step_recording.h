#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "meter.h"

class b2World;

// What the physics library's world of a battle is given over some of its steps, to step it again without the game.
// Before each step it takes every body that has shapes: where it is and its velocity (the game's steering, or what the
// step before left), and the settings of the step. Stepped again, a body that the game put somewhere by hand (a
// respawn, an enemy from the pool) is put there in the copy too; one that came is made there, and one that went, or
// lost its shapes, goes.
class StepRecording {
 public:
  // Tells which body is the player's, and where the player is.
  StepRecording(std::function<bool(const b2Body&)> isPlayer, std::function<Vec2()> playerPosition)
      : isPlayer(std::move(isPlayer)), playerPosition(std::move(playerPosition)) {}
  StepRecording(const StepRecording&) = delete;
  ~StepRecording() { Stop(); }

  void Start();  // forgets what it took, and takes each step from the next until `Stop`
  void Stop();

  struct Bare {
    Meter::Reading reading;  // of all the steps but the first
    int steps = 0;           // counted
    double contactsPerStep = 0;
    float medianDistance = 0;
  };
  // Steps a world of the physics library alone through what was taken, with the game's settings and iterations. The
  // first step, in which every contact is found afresh, is not counted.
  Bare StepBare() const;

  int Steps() const { return static_cast<int>(steps.size()); }
  double ContactsPerStep() const;  // in the game's world
  // Of the enemies, from the player, before the last step taken: the bodies that move, but the player's.
  float MedianDistance() const;

 private:
  struct Looks {  // a body and its shapes
    b2BodyDef body;
    std::vector<b2FixtureDef> fixtures;
    std::vector<std::unique_ptr<b2Shape>> shapes;
    bool isPlayer = false;
  };
  struct State {
    int looks;  // the index of its looks
    b2Vec2 position;
    float angle;
    b2Vec2 velocity;
  };
  struct Step {
    std::vector<State> bodies;
    bool continuous;
    b2Vec2 gravity;
    Vec2 player;
    int contacts;
  };
  struct Seen {
    const b2Fixture* firstFixture;
    int looks;
  };

  void Take(const b2World& world);
  int LooksOf(const b2Body& body);

  std::function<bool(const b2Body&)> isPlayer;
  std::function<Vec2()> playerPosition;
  std::vector<Step> steps;
  std::vector<Looks> looks;
  std::unordered_map<const b2Body*, Seen> seen;  // with the looks it had when last taken
  bool watching = false;
};

// The middle one of the values, or 0 for none.
float Median(std::vector<float> values);
