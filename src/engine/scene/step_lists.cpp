/*
 * Runs each step's hook on the components that joined it, grouped by execution order. A component
 * stores its slot in each list, so leaving only nulls that entry and shifts nobody during a run.
 * The next run of the step closes the gaps first.
 */
#include "engine/scene/step_lists.h"

#include <map>

#include "engine/core/log.h"

namespace {

struct List {
  std::vector<Component*> components;  // null where one has left
  size_t due = 0;                      // how many of them the current run covers
  bool hasGaps = false;
};

std::map<int, List>& ListsOf(Step step) {
  static auto& lists = *new std::array<std::map<int, List>, kStepCount>;
  return lists[static_cast<size_t>(step)];
}

constexpr std::array kSteps{Step::Physics, Step::Update, Step::LateUpdate};

}  // namespace

void StepLists::Join(Component& component) {
  for (const Step step : kSteps) {
    const auto index = static_cast<size_t>(step);
    // A slot of 0 or more means that it has joined already, so joining twice is harmless.
    if (component.type->lacksStep[index] || component.stepSlots[index] >= 0) continue;
    auto& list = ListsOf(step)[component.type->executionOrder].components;
    component.stepSlots[index] = static_cast<int>(list.size());
    list.push_back(&component);
  }
}

void StepLists::Leave(Component& component) {
  for (const Step step : kSteps) Leave(component, step);
}

void StepLists::Leave(Component& component, Step step) {
  const int slot = std::exchange(component.stepSlots[static_cast<size_t>(step)], -1);
  if (slot < 0) return;
  List& list = ListsOf(step)[component.type->executionOrder];
  list.components[slot] = nullptr;
  list.hasGaps = true;
}

void StepLists::NeverAgain(Component& component, Step step) {
  // The flag belongs to the type, so later joins by its other components skip this step as well.
  component.type->lacksStep[static_cast<size_t>(step)] = true;
  Leave(component, step);
}

void StepLists::CloseGaps(std::vector<Component*>& list, Step step) {
  std::erase(list, nullptr);
  // Entries have moved, so slots must follow: in {a, null, b}, b goes from 2 to 1.
  for (size_t i = 0; i < list.size(); ++i) list[i]->stepSlots[static_cast<size_t>(step)] = static_cast<int>(i);
}

void StepLists::Run(Step step) {
  static constexpr std::array kHooks{&Component::OnPhysicsStep, &Component::OnUpdate, &Component::OnLateUpdate};
  const auto hook = kHooks[static_cast<size_t>(step)];

  for (auto& [order, list] : ListsOf(step)) {
    if (std::exchange(list.hasGaps, false)) CloseGaps(list.components, step);
    // Fixed for every order before any hook runs, so a newcomer waits even when its order is still
    // to come.
    list.due = list.components.size();
  }
  for (auto& [order, list] : ListsOf(step)) {
    // Goes by index because a hook may make the vector grow and move.
    for (size_t i = 0; i < list.due; ++i) {
      if (Component* component = list.components[i]) Guarded([&] { (component->*hook)(); });
    }
  }
}
