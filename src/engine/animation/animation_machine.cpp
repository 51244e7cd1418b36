/*
 * Reads the states and transitions of a machine and checks that the state names in them exist, so
 * that Animator can follow them by name.
 */
#include "engine/animation/animation_machine.h"

#include "engine/assets/fields.h"

void AnimationMachine::State::Describe(Fields& fields) {
  fields("clip", clip);
  fields("speed", speed).Positive();
  fields("fade", fade).AtLeast(0);
  fields("trigger", trigger);
  fields("next", next);
}

void AnimationMachine::Transition::Describe(Fields& fields) {
  fields("from", from);
  fields("to", to).Required();
  fields("trigger", trigger);
  fields("flag", flag);
  fields("unless", unless);
}

void AnimationMachine::Describe(Fields& fields) {
  fields("start", start).Required();
  fields("states", states).Required();
  fields("transitions", transitions);
}

void AnimationMachine::Check(Problems& problems) const {
  const auto requireState = [&](Problems place, const std::string& name) {
    // An empty name passes, since `next` may be left out; `start` and `to` are marked as required
    // where they are described.
    place.Require(name.empty() || states.contains(name), "there is no state \"{}\"", name);
  };
  requireState(problems.At("start"), start);
  for (const auto& [name, state] : states) requireState(problems.At("states").At(name).At("next"), state.next);
  for (size_t i = 0; i < transitions.size(); ++i) {
    const Transition& way = transitions[i];
    Problems place = problems.At("transitions").At(i);
    for (const std::string& name : way.from) requireState(place.At("from"), name);
    requireState(place.At("to"), way.to);
    // Animator::Holds takes an empty condition as met, so a transition without one would be taken
    // again and again.
    place.Require(!way.trigger.empty() || !way.flag.empty() || !way.unless.empty(), "needs a trigger or a flag");
  }
}
