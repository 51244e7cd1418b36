#pragma once

#include <vector>

#include "engine/core/random.h"
#include "game/battle/entities/boss_presenter_base.h"
#include "game/enemies/bosses/boss_state.h"

namespace Varrow {

enum class StateChangeLogic { Random = 0, WeightedRandom = 1, Sequential = 2 };

// A boss that goes from one of its authored states to the next until it dies.
class BossPresenter_SimpleStateMachine final : public BossPresenterBase {
 public:
  void Describe(Fields& fields) override;
  void Die() override;

  std::vector<BossState> states;  // fixed once the fight has begun

 private:
  void SetupBehaviour() override;
  void OnUpdate() override;

  void StartNewState();
  BossState& ChooseStateBasedOnProbability();
  void StateEnded(BossState& state);
  Routine StartState(BossState* state);
  Routine LeaveState(BossState* state);
  void Schedule(Routine step);

  StateChangeLogic stateChangeLogic = StateChangeLogic::Random;
  size_t sequentialCurrentIndex = 0;
  RandomGenerator random{0};
  BossState* currentState = nullptr;
  std::vector<RoutineHandle> steps;  // death stops these, and not the removal
};

}  // namespace Varrow
