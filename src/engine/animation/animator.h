#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_machine.h"
#include "engine/animation/clip_driver.h"

// Plays the states of a machine, steered by flags and triggers. It reads them after the frame's scripts and takes at
// most one transition a frame. Disabled, it holds its pose; when its object is deactivated, it starts over.
class Animator final : public ClipDriver {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  void Expose(Methods& methods) override;

  // A name that the machine never asks about is harmless.
  bool Flag(std::string_view name) const;
  void SetFlag(std::string_view name, bool value);
  // A trigger stays set until a transition uses it or it is cleared.
  void SetTrigger(std::string_view name);
  void ClearTrigger(std::string_view name);

  // Enters the state from its beginning, without a fade. An unknown name is logged.
  void Play(std::string_view stateName) { Enter(stateName, false); }
  const std::string& CurrentState() const;
  const Shared<AnimationMachine>& Machine() const { return machine; }

 private:
  void OnDisable() override;
  void Advance(float delta) override;

  void Enter(std::string_view stateName, bool fade);
  bool Holds(const AnimationMachine::Transition& way) const;
  void TakeTransition();

  Shared<AnimationMachine> machine;

  const std::pair<const std::string, AnimationMachine::State>* state = nullptr;  // none before the start
  std::vector<std::string> flags;                                                // those that are on
  std::vector<std::string> triggers;                                             // the oldest first
};
