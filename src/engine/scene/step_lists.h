#pragma once

#include "engine/scene/component.h"

// The components that are due each step, by execution order and then in the order they joined.
class StepLists {
 public:
  static void Join(Component& component);
  static void Leave(Component& component);
  static void NeverAgain(Component& component, Step step);  // its class turned out not to have the step

  // A component that joins meanwhile waits for the next run.
  static void Run(Step step);

 private:
  static void Leave(Component& component, Step step);
  static void CloseGaps(std::vector<Component*>& list, Step step);
};
