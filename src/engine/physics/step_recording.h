#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"

class Shape;

// What the physics library's world is given over some of its steps, to step it again without the game, so that a
// measurement can tell the library's own work from the game's. Each `Take` takes every body that has shapes: where it
// is and its velocity (the game's steering, or what the step before left), and the settings of the step. Stepped
// again, a body that the game put somewhere by hand (a respawn, an enemy from the pool) is put there in the copy too;
// one that came is made there, and one that went, or lost its shapes, goes.
class StepRecording {
 public:
  // Tells the player's body by one of its shapes, and where the player is.
  StepRecording(std::function<bool(const Shape&)> isPlayer, std::function<Vec2()> playerPosition);
  StepRecording(const StepRecording&) = delete;
  StepRecording& operator=(const StepRecording&) = delete;
  ~StepRecording();

  // The world as the next step will take it: for a watch (`Physics::WatchSteps`), which runs just before each step.
  void Take();
  void Clear();  // forgets what it took

  int Steps() const;
  double ContactsPerStep() const;  // in the game's world
  // Of the enemies, from the player, before the last step taken: the bodies that move, but the player's.
  float MedianDistance() const;

  // A world of the physics library alone, stepped through what was taken with the game's settings and iterations,
  // one step a call. It reads the recording, which must outlive it and take nothing meanwhile.
  class Replay {
   public:
    Replay(Replay&&) noexcept;
    Replay& operator=(Replay&&) noexcept;
    ~Replay();

    bool Step();  // the next one; false when every step taken has been stepped
    int Stepped() const;
    // Over the steps after the first, in which every contact is found afresh.
    double ContactsPerStep() const;
    float MedianDistance() const;  // as the recording's, after the last step stepped

   private:
    friend StepRecording;
    struct World;
    explicit Replay(std::unique_ptr<World> world);
    std::unique_ptr<World> world;
  };
  Replay StepAgain() const;

 private:
  struct Taken;
  std::unique_ptr<Taken> taken;
};

// The middle one of the values (of an even count, the upper of the two middle ones), or 0 for none.
float Median(std::vector<float> values);
