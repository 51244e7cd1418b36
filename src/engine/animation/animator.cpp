/*
 * Steps through the states of a machine. Each Advance enters the start state if there is none yet,
 * takes at most one transition and then runs the state's clip at its speed. Flags and triggers are
 * lists of names that wait there until TakeTransition reads them.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace {

bool Lists(const std::vector<std::string>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

void Animator::Describe(Fields& fields) {
  ClipDriver::Describe(fields);
  fields("machine", machine).Required();
}

void Animator::Check(Problems& problems) const {
  if (!machine) return;
  for (const auto& [name, described] : machine->states) {
    if (described.clip) CheckClip(*described.clip, problems.At("machine").At(name));
  }
}

void Animator::Expose(Methods& methods) {
  methods("Play", [this](const std::string& name) { Play(name); });
  methods("SetTrigger", [this](const std::string& name) { SetTrigger(name); });
}

bool Animator::Flag(std::string_view name) const { return Lists(flags, name); }

void Animator::SetFlag(std::string_view name, bool value) {
  if (!value) {
    std::erase(flags, name);
  } else if (!Flag(name)) {
    flags.emplace_back(name);
  }
}

void Animator::SetTrigger(std::string_view name) {
  if (name.empty()) return;
  // Setting a trigger again moves it to the end: a, b and then a leaves b, a.
  ClearTrigger(name);
  triggers.emplace_back(name);
}

void Animator::ClearTrigger(std::string_view name) { std::erase(triggers, name); }

const std::string& Animator::CurrentState() const { return state ? state->first : machine->start; }

void Animator::OnDisable() {
  // Switching off the component alone keeps the state, so that it goes on from there.
  if (!GetNode()->ActiveInHierarchy()) state = nullptr;
}

void Animator::Enter(std::string_view stateName, bool fade) {
  const auto found = std::ranges::find_if(machine->states, [&](const auto& entry) { return entry.first == stateName; });
  if (found == machine->states.end()) return Log::Error("{} has no state \"{}\"", GetNode()->Path(), stateName);
  // Points into the machine's map. After an unknown name the former state, or none, stays.
  state = &*found;
  Begin(state->second.clip, fade ? state->second.fade : 0);
}

bool Animator::Holds(const AnimationMachine::Transition& way) const {
  return (way.from.empty() || Lists(way.from, state->first)) && (way.flag.empty() || Flag(way.flag)) &&
         (way.unless.empty() || !Flag(way.unless)) && (way.trigger.empty() || Lists(triggers, way.trigger));
}

void Animator::TakeTransition() {
  for (const AnimationMachine::Transition& way : machine->transitions) {
    if (!Holds(way)) continue;
    // Returning also skips the later transitions, the states' own triggers and `next`.
    if (way.trigger.empty() && way.to == state->first) return;  // flags keep it here, where a trigger would restart it
    ClearTrigger(way.trigger);
    return Enter(way.to, true);
  }
  // The oldest first, so that the one set last is the one that stays.
  for (const std::string& trigger : triggers) {
    for (const auto& [name, candidate] : machine->states) {
      if (candidate.trigger != trigger) continue;
      // The erase shifts the element that `trigger` refers to, so the name comes from the state,
      // and the loop must be left at once.
      ClearTrigger(candidate.trigger);
      return Enter(name, true);
    }
  }
  if (!state->second.next.empty() && PlayedThrough()) Enter(state->second.next, true);
}

void Animator::Advance(float delta) {
  if (!machine) return;
  if (!state) Enter(machine->start, false);
  // The start state was not found; switching off keeps the error from being logged every frame.
  if (!state) return SetEnabled(false);
  TakeTransition();
  Run(delta, state->second.speed);
}
