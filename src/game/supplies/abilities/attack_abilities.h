#pragma once

#include "game/data/supplies/ability.h"

namespace Varrow {

// Marks every hit as bleeding if it is set to, critical or not.
class CriticalChance final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void ComputeAttackData(MessageData::AttackData& attack) override;

  float chance = 0.5f;
  float criticalDamage = 0.1f;  // the share added
  bool bleedEffect = false;
  float bleedDuration = 0;
  float bleedDamage = 0;
  float bleedRate = 0;
};

// Kills bosses too. Of several copies the last one decides.
class InstantKillChance final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void ComputeAttackData(MessageData::AttackData& attack) override;

  float chance = 0.01f;
};

// Against bosses and mini-bosses.
class DmgToBossBooster final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void ComputeAttackData(MessageData::AttackData& attack) override;

  float attackPercentage = 0.1f;
};

class KunaiDmgBooster final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void ComputeAttackData(MessageData::AttackData& attack) override;

  float attackPercentage = 0.3f;  // a plain factor: below 1 it weakens
};

// From a boss's death until the player is next hit. It does not stack.
class BossKillAtkBooster final : public Ability {
 public:
  void Describe(Fields& fields) override;
  void OnAttach() override;
  void OnEntityKilled(MessageData::AttackData& hit) override;
  void OnDamageReceived(MessageData::AttackData& hit) override;
  void ComputeAttackData(MessageData::AttackData& attack) override;

  float atkMultiplier = 1.2f;

 private:
  bool active = false;
};

}  // namespace Varrow
