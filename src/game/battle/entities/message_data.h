#pragma once

#include "engine/core/math.h"

namespace Varrow {

class IAttacker;
class IDamageable;

enum class CollectableItemType {
  Food = 0,
  Bomb = 1,
  Magnet = 2,
  SingleCoin = 3,
  CoinBox = 4,
  GoldChest = 5,
  SkillChest = 6,
  Design = 7
};

// Each message lives on its sender's stack: it allocates nothing, and an attack made inside another has its own.
namespace MessageData {

struct AttackData {
  static AttackData Setup(IAttacker& attacker, float baseAttackValue, float attackValue, IDamageable& receiver) {
    return {&attacker, &receiver, baseAttackValue, attackValue};
  }

  // Valid while the attack is being resolved. Whoever keeps a copy for longer holds the two by `Ref` as well.
  IAttacker* attacker = nullptr;
  IDamageable* receiver = nullptr;
  float baseAttackValue = 0;  // before bonuses
  float attackValue = 0;
  bool isReceiverDead = false;  // the receiver sets it
  Vec2 force{0};                // knockback
  float freezeTime = 0;         // seconds
  float slowdownFactor = 0;
  bool instantKill = false;
  bool explosionEffect = false;  // a kill explodes
  float explosionRange = 0;
  float explosionDamage = 0;
  bool bleedEffect = false;
  float bleedDuration = 0;  // seconds
  float bleedDamage = 0;    // per tick
  float bleedRate = 0;      // seconds between ticks
};

// The player's base stats on their way through the abilities.
struct ComputeStats {
  static ComputeStats Setup(float baseHealth, float baseAttack, float baseSpeed, float baseArmor) {
    return {baseHealth, baseAttack, baseSpeed, baseArmor};
  }

  float health = 0;
  float attack = 0;
  float speed = 0;
  float armor = 0;
  float healthFactor = 1;
  float attackFactor = 1;
  float speedFactor = 1;
  float armorFactor = 1;
};

struct CollectData {
  static CollectData Setup(CollectableItemType type, float value) { return {type, value}; }

  CollectableItemType type = CollectableItemType::Food;
  float value = 0;  // the heal, for food
};

}  // namespace MessageData
}  // namespace Varrow
