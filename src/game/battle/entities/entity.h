#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "game/battle/entities/message_data.h"

namespace Varrow {

// Puddles and shots have the type of the enemy that made them; whatever fights for the player has `Player`.
enum class EntityType { NormalEnemy = 0, MiniBossEnemy = 1, BossEnemy = 2, Player = 3, Box = 4, Fence = 5 };

// The source of a hit, one bit each.
enum class EntityAttribute {
  Nothing = 0,
  Collision = 1 << 0,
  Projectile = 1 << 1,  // an enemy's
  Poison = 1 << 2,
  Ball = 1 << 3,
  Chopper = 1 << 4,
  Boomerang = 1 << 5,
  Rocket = 1 << 6,
  HitZone = 1 << 7,
  OilGallon = 1 << 8,
  Bomb = 1 << 9,
  Hammer = 1 << 10,
  Thunder = 1 << 11,
  Kunai = 1 << 12,
  WhiteDrone = 1 << 13,
  BlackDrone = 1 << 14,
  Pistol = 1 << 15,
  Pickaxe = 1 << 16,
  Blade = 1 << 17,
  Explosion = 1 << 18,
  Shotgun = 1 << 19,
  LaserSewing = 1 << 20,
  Arrow = 1 << 21,
  NitroRoller = 1 << 22,
  NitroRollerSpike = 1 << 23
};

constexpr EntityAttribute operator|(EntityAttribute a, EntityAttribute b) {
  return static_cast<EntityAttribute>(static_cast<int>(a) | static_cast<int>(b));
}

class IEntity {
 public:
  virtual ~IEntity() = default;

  virtual EntityType Type() const = 0;
  virtual EntityAttribute Attribute() const = 0;
  // In the world. A component answers `Component::Position()`.
  virtual Vec3 Position() const = 0;
};

class IAttacker : public virtual IEntity {
 public:
  IAttacker() = default;
  IAttacker(const IAttacker&) {}
  IAttacker& operator=(const IAttacker&) { return *this; }

  virtual MessageData::AttackData CalculateAttackValue(IDamageable& receiver) = 0;

  // Unlike an address, never used again for another attacker.
  uint64_t AttackerId() const { return attackerId; }

 private:
  static inline uint64_t lastAttackerId = 0;
  uint64_t attackerId = ++lastAttackerId;
};

class IDamageable : public virtual IEntity {
 public:
  // Applies the hit, sets `isReceiverDead` if it killed, and then calls `onDamaged` once, before returning. A receiver
  // that ignores the hit does not call it.
  virtual void Damage(MessageData::AttackData& data, const std::function<void()>& onDamaged) = 0;
  virtual void EnableSlowDown(float percentage) = 0;
  virtual void DisableSlowdown() = 0;
};

// The player's object calls these on whatever its body touches.
class IPlayerTrigger {
 public:
  virtual ~IPlayerTrigger() = default;

  virtual void OnPlayerTriggerEnter(IDamageable& player) = 0;
  virtual void OnPlayerTriggerStay(IDamageable& player) = 0;
  virtual void OnPlayerTriggerExit(IDamageable& player) = 0;
};

}  // namespace Varrow
