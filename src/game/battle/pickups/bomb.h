/*
 * Declares a pickup that is also an attacker, so that collecting it can deal hits in the player's
 * name.
 */
#pragma once

#include "game/battle/entities/entity.h"
#include "game/battle/pickups/collectable_base.h"

namespace Quorvel::Audio {
class AudioPlayerProfile;
}

namespace Varrow {

// Hits every enemy and boss in the arena.
class Bomb final : public SingleUsePickup, public IAttacker {
 public:
  void Describe(Fields& fields) override;

  // Sets the owner and the damage that CalculateAttackValue needs, so no attack may be reckoned
  // before it.
  void PerformDamage(Info::PlayerInfo& player);

  EntityType Type() const override { return EntityType::Player; }
  EntityAttribute Attribute() const override { return EntityAttribute::Bomb; }
  // The qualified name matters: a plain Position() would call this override again without end.
  Vec3 Position() const override { return Component::Position(); }
  MessageData::AttackData CalculateAttackValue(IDamageable& receiver) override;

 private:
  void TakeEffect(Info::PlayerInfo& player) override;

  Shared<Quorvel::Audio::AudioPlayerProfile> collectSound;
  Ref<Info::PlayerInfo> owner;
  float damageValue = 0;
};

}  // namespace Varrow
