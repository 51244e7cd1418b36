/*
 * Ties a handler to the battle's bomb event and remembers that battle for `Stop`. Without a
 * battle, `Start` does nothing.
 */
#include "game/enemies/bomb_listener.h"

#include "game/battle/modes/game_logic.h"

namespace Varrow {

void BombListener::Start(const Tracked* owner, std::function<void(Info::PlayerInfo&)> handler) {
  if (!GameInfo::logic) return;
  logic = &*GameInfo::logic;
  subscription = logic->OnBombExplode.Subscribe(owner, std::move(handler));
}

void BombListener::Stop() {
  if (logic) logic->OnBombExplode.Unsubscribe(subscription);
  logic = nullptr;
}

}  // namespace Varrow
