/*
 * Readies a gem for each placement, takes it out of physics once its flight starts, and hands its
 * value to the battle's controller on arrival.
 */
#include "game/battle/pickups/diamond.h"

#include "engine/physics/shape.h"
#include "game/battle/modes/game_logic.h"

namespace Varrow {

void Diamond::Describe(Fields& fields) {
  fields("value", value).Positive();
  fields("collider2d", collider2d).Required();
}

CollectableBase& Diamond::Setup() {
  collectingByMagnet = false;
  collider2d->SetEnabled(true);
  return CollectableBase::Setup();
}

void Diamond::StartCollecting(Vec3 target, float speed, float backOffDistance) {
  CollectableBase::StartCollecting(target, speed, backOffDistance);
  collider2d->SetEnabled(false);
}

void Diamond::OnCollected(Info::PlayerInfo& player) {
  CollectableBase::OnCollected(player);
  GameInfo::logic->CollectDiamond(player, value, collectingByMagnet);
  // Raised last, so a listener that takes the gem back finds it already paid out.
  OnDeactive.Raise(*this);
}

}  // namespace Varrow
