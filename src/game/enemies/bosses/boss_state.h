#pragma once

#include <vector>

#include "engine/core/event.h"

class Fields;
class Problems;

namespace Varrow {

class BossBehaviorBase;
class BossPresenterBase;

// Behaviours that run together. A run ends when the last of them has.
class BossState {
 public:
  void Describe(Fields& fields);
  void Check(Problems& problems) const;

  void SetupState(BossPresenterBase& boss);  // from here on it must not move in memory
  void Start();
  void End();
  void StopState();

  void Enter() { running = true; }
  void Exit() { running = false; }
  void Tick(float deltaTime) const;
  void ResetCounter() { repeatCounter = 0; }

  int Weight() const { return weight; }
  int Repeat() const { return repeat; }
  float StartDelay() const { return startDelay; }
  float EndDelay() const { return endDelay; }
  const std::vector<Ref<BossBehaviorBase>>& Behaviors() const { return behaviors; }
  bool MustRepeat() const { return repeatCounter < repeat; }

  Event<BossState&> OnStartState;
  Event<BossState&> OnEndState;
  Event<float> OnTick;  // also through both delays

 private:
  void OnEndBehavior();

  int weight = 1;
  int repeat = 1;
  float startDelay = 0;  // before every run
  float endDelay = 0;    // after the last run
  std::vector<Ref<BossBehaviorBase>> behaviors;

  Ref<BossPresenterBase> owner;
  int repeatCounter = 0;
  bool running = false;
};

}  // namespace Varrow
