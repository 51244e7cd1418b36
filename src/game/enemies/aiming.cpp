/*
 * Finds players for enemies to aim at by asking the battle's logic, which must be set before
 * either call.
 */
#include "game/enemies/aiming.h"

#include "game/battle/modes/game_logic.h"
#include "game/battle/player/player_presenter.h"

namespace Varrow {

Ref<Node> RandomPlayerNode() { return GameInfo::logic->GetRandomPlayer().presenter->GetNode(); }

Vec3 DirectionToRandomPlayer(Vec3 from) { return Math::Normalized(RandomPlayerNode()->Position() - from); }

}  // namespace Varrow
