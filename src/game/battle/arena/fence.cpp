/*
 * Gives a boss fight's border its shape, its random inner positions and its attack on the player.
 * Entering plays a sound, while each stay event passes an attack to the game logic, with the fence
 * as attacker.
 */
#include "game/battle/arena/fence.h"

#include "engine/assets/problems.h"
#include "engine/physics/shape.h"
#include "game/battle/modes/game_logic.h"
#include "game/data/config/config.h"
#include "game/data/factory.h"
#include "game/framework/audio/audio_player.h"

namespace Varrow {

Vec2 Fence::GetRandomPositionInside(const Fence& fence) {
  Vec2 offset(0);
  // Half sizes of 4 and 3 give offsets from -4 to 4 and from -3 to 3; a circle uses x alone, as
  // its radius.
  if (fence.type == GeometryType::Box) {
    offset.x = Random::Range(-fence.borderSize.x, fence.borderSize.x);
    offset.y = Random::Range(-fence.borderSize.y, fence.borderSize.y);
  } else if (fence.type == GeometryType::Circular) {
    offset = Random::InsideUnitCircle() * fence.borderSize.x;
  }
  return Vec2(fence.Position()) + offset;
}

void Fence::Describe(Fields& fields) {
  fields("type", type);
  fields("borderSize", borderSize).Required();
}

void Fence::Check(Problems& problems) const {
  // How far the fence extends below its centre. With an offset of 3 it must be more than 4.
  const float reachBelow = type == GeometryType::Box ? borderSize.y : borderSize.x;
  problems.Require(reachBelow > Config::Gameplay().boss.fenceOffset.y + 1, "it would rise with the player outside");
  problems.Require(Get<LoopShape>() != nullptr, "it needs a LoopShape on its own object");
}

MessageData::AttackData Fence::CalculateAttackValue(IDamageable& receiver) {
  return MessageData::AttackData::Setup(*this, static_cast<float>(atk), static_cast<float>(atk), receiver);
}

void Fence::OnPlayerTriggerEnter(IDamageable& /*player*/) {
  Quorvel::Audio::AudioPlayer::Play(Factory::Sounds().gameplay.fenceTouchedByPlayer);
}

void Fence::OnPlayerTriggerStay(IDamageable& player) { GameInfo::logic->Attack(*this, player); }

}  // namespace Varrow
