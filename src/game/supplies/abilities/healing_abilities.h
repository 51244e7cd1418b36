#pragma once

#include "game/data/supplies/ability.h"
#include "game/supplies/interval.h"

namespace Varrow {

class HealByLevelUp final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void OnLevelUp() override;

  float percentage = 0.1f;  // of the base health
};

// Food heals more. Of several copies the last one counts.
class HealMultiplierAbility final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void OnAttach() override;

  float percentage = 0.1f;
};

// From a boss's death until the player is next hit. It does not stack.
class BossKillHealer final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void OnAttach() override;
  void OnEntityKilled(MessageData::AttackData& hit) override;
  void OnDamageReceived(MessageData::AttackData& hit) override;
  void Tick(float deltaTime) override;

  float healCooldown = 5;        // seconds
  float healPercentage = 0.03f;  // of the base health

 private:
  bool active = false;
  Interval timer;
};

// Each food heals more than the last, up to a limit.
class FoodHealBooster final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void OnItemCollected(MessageData::CollectData& item) override;

  float maxPercentage = 0.3f;
  float healPercentagePerLoot = 0;  // of the food's own heal

 private:
  int healCount = 0;
};

class HealOnMove final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void Tick(float deltaTime) override;

  float healPercentage = 0;  // of the base health
  float cooldown = 0;        // seconds of moving

 private:
  Interval cooldownTimer;
};

}  // namespace Varrow
