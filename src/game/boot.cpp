#include "game/boot.h"

#include <vector>

namespace Boot {

void RegisterTypes() { Application::RegisterEngineTypes(); }

std::span<const StartHook> Hooks() {
  static const std::vector<StartHook> hooks{};
  return hooks;
}

}  // namespace Boot
