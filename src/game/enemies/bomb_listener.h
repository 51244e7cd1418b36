#pragma once

#include <functional>

#include "engine/core/event.h"

namespace Info {
struct PlayerInfo;
}

namespace Varrow {

class GameLogic;

// Hears the bombs of the battle that ran when it began to listen, even if another has started since.
class BombListener {
 public:
  void Start(const Tracked* owner, std::function<void(Info::PlayerInfo&)> handler);
  void Stop();

 private:
  Ref<GameLogic> logic;
  Subscription subscription{};
};

}  // namespace Varrow
