#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace Quorvel {

// Runs deferred popup openings one at a time, and only while no popup is open.
class PopupQueue final : public Component {
 public:
  // The delay is scaled time, and counts only while the command is first and no popup is open.
  static void Add(float delay, std::function<void()> func);

 private:
  struct Command {
    float delay;
    std::function<void()> func;
  };

  void OnUpdate() override;

  std::vector<Command> commands;
  float delayCounter = 0;
};

}  // namespace Quorvel
